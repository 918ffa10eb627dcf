#include "support/TestSupport.h"

#include "Platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QProcess>

namespace testsupport {

QString homeDirectory() {
    return qEnvironmentVariable("HOME");
}

QString outputDirectory() {
    const QString path = QStringLiteral(QUORLIN_TEST_OUTPUT_DIR);
    QDir().mkpath(path);
    return path;
}

void installCatalogue() {
    const QString target =
        QDir(platform::Folders::documentsDirectory()).filePath(QStringLiteral("core_eng.sqlite"));
    QFile::remove(target);
    QFile::copy(QStringLiteral(QUORLIN_RESOURCE_DIR "/core_eng.sqlite"), target);
}

int runInNewProcess(const QString& filter) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORLIN_TEST_KEEP_HOME"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=") + filter,
                   QStringLiteral("--gtest_also_run_disabled_tests")});
    process.waitForFinished(120000);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void settle() {
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace testsupport
