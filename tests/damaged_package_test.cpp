// When what the package itself ships is damaged nothing can repair the copies, and the user
// is told so in words, never shown an empty catalogue or "No E-numbers found". Each case runs
// a program linked beside a package of its own in which one resource is damaged.
#include "Platform/Application.h"
#include "Platform/Label.h"
#include "Platform/View.h"
#include "ScanProcessViewController.h"
#include "labels/LabelFixtureSet.h"
#include "support/ScanTestSupport.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// A built program in a folder of its own, with a resource folder beside it whose items are
// links to the built ones until a test damages one.
class PackagedProgram {
public:
    explicit PackagedProgram(const QString& program)
        : program_(folder_.filePath(QFileInfo(program).fileName())) {
        const QDir resources(QStringLiteral(QUORLIN_RESOURCE_DIR));
        QDir().mkpath(resourcePath({}));
        for (const QString& item : resources.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            QFile::link(resources.filePath(item), resourcePath(item));
        // A hard link, so that the program finds its resource folder beside this path.
        if (::link(QFile::encodeName(program).constData(), QFile::encodeName(program_).constData()))
            QFile::copy(program, program_);
    }

    const QString& program() const { return program_; }

    // The resource made a real file holding `bytes`; inside the OCR data folder for a path
    // that starts with "tessdata/".
    void damage(const QString& name, const QByteArray& bytes) const {
        const QString top = name.section(QLatin1Char('/'), 0, 0);
        QFile::remove(resourcePath(top));
        if (top != name)
            QDir().mkpath(resourcePath(top));
        QFile file(resourcePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QString resourcePath(const QString& name) const {
        return folder_.filePath(QStringLiteral("Resources/") + name);
    }

    QTemporaryDir folder_;
    QString program_;
};

QStringList childTest(const char* name) {
    return {QStringLiteral("--gtest_filter=DamagedPackage.DISABLED_") + QString::fromLatin1(name),
            QStringLiteral("--gtest_also_run_disabled_tests")};
}

QByteArray rubbish() {
    return QByteArray(200000, 'x');
}

} // namespace

// Child: a scan through the screens with the program's own package.
TEST(DamagedPackage, DISABLED_ScanThroughTheScreens) {
    QTemporaryDir photos;
    testsupport::installCatalogue();
    QString error;
    ASSERT_TRUE(labels::LabelFixtureSet::write(testsupport::smallLabel(), photos.path(), &error))
        << error.toStdString();
    testsupport::ScanApplication app({"--camera", photos.path()});
    auto* process = app.scanWholePhoto();
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->title(), "Scan Failed");
    EXPECT_TRUE(process->failureMessageView()->isVisible());
    EXPECT_FALSE(process->noResultsMessageView()->isVisible());
    EXPECT_FALSE(process->processingMessageView()->isVisible());
    EXPECT_THAT(process->failureReasonLabel()->text().toStdString(),
                HasSubstr("The OCR engine could not start: "));
    EXPECT_THAT(process->failureReasonLabel()->text().toStdString(),
                HasSubstr("Reinstall Quorlin"));
    app.screenshot("scan-failed");
}

// Child: a first launch with the program's own package.
TEST(DamagedPackage, DISABLED_FirstLaunch) {
    platform::Application::launch();
}

TEST(DamagedPackage, DamagedOcrDataIsShownOnTheProcessingScreenAsAFailure) {
    const PackagedProgram test(QCoreApplication::applicationFilePath());
    test.damage(QStringLiteral("tessdata/eng.traineddata"), rubbish());
    QTemporaryDir home;
    const testsupport::ProcessRun run =
        testsupport::runProcess(test.program(), childTest("ScanThroughTheScreens"), home.path());
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
}

TEST(DamagedPackage, ADamagedCatalogueWithoutASoundCopyEndsTheLaunchSayingWhatToDo) {
    const PackagedProgram test(QCoreApplication::applicationFilePath());
    test.damage(QStringLiteral("core_eng.sqlite"), rubbish());
    QTemporaryDir home;
    const testsupport::ProcessRun run =
        testsupport::runProcess(test.program(), childTest("FirstLaunch"), home.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output.toStdString(),
                HasSubstr("Failed to create writable database file with message 'The catalogue "
                          "that came with Quorlin is not a sound database (file is not a "
                          "database)'. Reinstall Quorlin."));
}

TEST(DamagedPackage, TheScanBenchmarkGivesTheEnginesErrorAndANonZeroExit) {
    const QString bench = QStringLiteral(QUORLIN_BIN_DIR "/quorlin_scan_bench");
    if (!QFileInfo::exists(bench))
        GTEST_SKIP() << "the benchmarks are not built in this preset";
    QTemporaryDir photos;
    testsupport::installCatalogue();
    QString error;
    const labels::LabelFixture label = testsupport::smallLabel();
    ASSERT_TRUE(labels::LabelFixtureSet::write(label, photos.path(), &error));
    const QString photo = photos.filePath(label.name + QStringLiteral(".png"));

    const PackagedProgram damaged(bench);
    damaged.damage(QStringLiteral("tessdata/eng.traineddata"), rubbish());
    const testsupport::ProcessRun failed =
        testsupport::runProcess(damaged.program(), {photo}, photos.path());
    EXPECT_NE(failed.exitCode, 0);
    EXPECT_THAT(failed.output.toStdString(),
                HasSubstr("\"error\":\"The OCR engine could not start: "));
    EXPECT_THAT(failed.output.toStdString(), HasSubstr("\"found\":[]"));

    // With a sound package, damaged copies in a documents folder it is given are repaired.
    QTemporaryDir documents;
    QFile catalogue(documents.filePath(QStringLiteral("core_eng.sqlite")));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    catalogue.write(rubbish());
    catalogue.close();
    ASSERT_TRUE(QDir().mkpath(documents.filePath(QStringLiteral("tessdata"))));
    const testsupport::ProcessRun repaired = testsupport::runProcess(
        bench, {QStringLiteral("--documents"), documents.path(), photo}, photos.path());
    EXPECT_EQ(repaired.exitCode, 0) << repaired.output.toStdString();
    EXPECT_THAT(repaired.output.toStdString(), HasSubstr("\"missed\":[]"));
    EXPECT_THAT(repaired.output.toStdString(), Not(HasSubstr("\"error\"")));
}
