// The application's copies of its catalogue and of its OCR data hold only what the package
// ships, so a copy damaged in any way is replaced from the package: the next launch shows
// every category and a scan finds every number a label prints.
#include "CatalogueFile.h"
#include "ClassCategoryViewController.h"
#include "OcrController.h"
#include "Platform/FileManager.h"
#include "Platform/Folders.h"
#include "Platform/TableView.h"
#include "labels/LabelFixture.h"
#include "support/LaunchedApplication.h"
#include "support/ScanTestSupport.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>
#include <sys/stat.h>

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The copies live in the documents directory, and the package's own files are found through
// pathForResource.
QString documents() {
    return platform::Folders::documentsDirectory();
}
QString catalogueCopy() {
    return QDir(documents()).filePath(QStringLiteral("core_eng.sqlite"));
}
QString ocrDataCopy() {
    return QDir(documents()).filePath(QStringLiteral("tessdata"));
}
QString ocrDataFile() {
    return QDir(ocrDataCopy()).filePath(QStringLiteral("eng.traineddata"));
}
QString package(const QString& name) {
    return platform::Folders::pathForResource(name);
}

// Seeded with the size, so the same size always gives the same bytes and a failing case repeats
// exactly.
QByteArray randomBytes(qint64 size) {
    std::mt19937 random(static_cast<unsigned>(size));
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// At offset zero the file is truncated and becomes exactly bytes, so an empty array leaves a
// zero-byte file. At any other offset it is opened read-write and overwritten in place, and its
// length is kept where the write ends before the old end.
void write(const QString& path, const QByteArray& bytes, qint64 at = 0) {
    QFile file(path);
    ASSERT_TRUE(file.open(at ? QIODevice::ReadWrite : QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(file.seek(at));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Halves with integer division, so 4097 bytes become 2048.
void cutToHalf(const QString& path) {
    ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() / 2));
}

// A failing statement fails the test, but the handle is still closed afterwards.
void execute(const QString& path, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

// Sets the copy's user_version one below the package's, so the copy reads as a sound but older
// catalogue.
void makeOlder(const QString& path) {
    const QByteArray sql =
        "PRAGMA user_version = " +
        QByteArray::number(CatalogueFile::versionAt(package(QStringLiteral("core_eng.sqlite"))) -
                           1);
    execute(path, sql.constData());
}

// What a killed copy leaves beside the data folder: part of a copy under the name of a
// process that is gone.
void leaveAKilledCopy() {
    QDir(ocrDataCopy()).removeRecursively();
    const QString partial =
        QDir(documents()).filePath(QStringLiteral(".tessdata.999999999.partial"));
    ASSERT_TRUE(QDir().mkpath(partial));
    write(QDir(partial).filePath(QStringLiteral("eng.traineddata")), randomBytes(1000));
}

// The path still exists, but as a folder with a child, so removing it takes more than deleting a
// file.
void putAFolderInstead(const QString& path) {
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(QDir(path).filePath(QStringLiteral("inside"))));
}

// The data folder's path becomes a plain file.
void putAFileInstead(const QString& path) {
    QDir(path).removeRecursively();
    write(path, "not a folder");
}

// Both copies as a launch and a scan left them, from the package.
void installBothCopies() {
    // Starts from an empty documents folder, so nothing left by an earlier case remains.
    QDir(documents()).removeRecursively();
    ASSERT_TRUE(QFile::copy(package(QStringLiteral("core_eng.sqlite")), catalogueCopy()));
    ASSERT_TRUE(QDir().mkpath(ocrDataCopy()));
    ASSERT_TRUE(QFile::copy(package(QStringLiteral("tessdata/eng.traineddata")), ocrDataFile()));
}

// Pairs one damage to the catalogue copy with one to the OCR data copy; the names label the case
// in the trace.
struct Damage {
    const char* catalogue;
    std::function<void()> toCatalogue;
    const char* ocrData;
    std::function<void()> toOcrData;
};

// Both damages of a row are applied together after a fresh install. The in-place overwrites land
// at byte 9 × 4096 = 36864 of the catalogue and 2000 × 1024 = 2048000 of the OCR data, inside
// files left at full length.
const Damage kDamages[] = {
    {"zero bytes", [] { write(catalogueCopy(), {}); }, "an empty folder",
     [] { QFile::remove(ocrDataFile()); }},
    {"random bytes", [] { write(catalogueCopy(), randomBytes(QFileInfo(catalogueCopy()).size())); },
     "random bytes", [] { write(ocrDataFile(), randomBytes(QFileInfo(ocrDataFile()).size())); }},
    {"cut short", [] { cutToHalf(catalogueCopy()); }, "cut short",
     [] { cutToHalf(ocrDataFile()); }},
    {"a table dropped", [] { execute(catalogueCopy(), "DROP TABLE IngredientSubCategory"); },
     "a file instead of the folder", [] { putAFileInstead(ocrDataCopy()); }},
    {"one page overwritten", [] { write(catalogueCopy(), randomBytes(4096), 9 * 4096); },
     "one block overwritten", [] { write(ocrDataFile(), randomBytes(4096), 2000 * 1024); }},
    {"an older version", [] { makeOlder(catalogueCopy()); }, "left half-copied by a killed copy",
     [] { leaveAKilledCopy(); }},
    {"a folder instead of the file", [] { putAFolderInstead(catalogueCopy()); }, "missing",
     [] { QDir(ocrDataCopy()).removeRecursively(); }},
};

// Returns −1 when the top screen is not the category list, so a launch that never reaches it
// cannot pass as a list with no rows.
int categoriesShown(const testsupport::LaunchedApplication& app) {
    auto* categories = app.top<ClassCategoryViewController>();
    return categories ? categories->tableView()->numberOfRows() : -1;
}

// QDir::Hidden is needed because both patterns start with a dot. Any match is a partial or old
// entry that a repair left behind.
QStringList leftovers() {
    return QDir(documents())
        .entryList({QStringLiteral(".*.partial"), QStringLiteral(".*.old")},
                   QDir::AllEntries | QDir::Hidden);
}

} // namespace

TEST(DataRepair, DamagedCopiesAreReplacedFromThePackageAtTheNextLaunchAndScan) {
    installBothCopies();
    const labels::LabelFixture label = testsupport::smallLabel();
    ASSERT_FALSE(label.picture.isNull());
    const QStringList printed = testsupport::printedAdditives(label);
    const int packageVersion = CatalogueFile::versionAt(package(QStringLiteral("core_eng.sqlite")));
    ASSERT_GT(packageVersion, 0);

    // Each case reinstalls both copies first, so a repair in one case cannot hide the damage of
    // the next.
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(std::string("catalogue ") + damage.catalogue + ", OCR data " + damage.ocrData);
        installBothCopies();
        damage.toCatalogue();
        damage.toOcrData();

        ::testing::internal::CaptureStderr();
        {
            // The application lives in its own scope, so it is gone before stderr is read and the
            // copy is inspected.
            testsupport::LaunchedApplication app(0);
            EXPECT_EQ(categoriesShown(app), 9);
        }
        EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                    HasSubstr("replaced with the one that came with Quorlin"));
        // The copy must be sound and carry the package's version, so a replacement with any other
        // sound file would fail here.
        const CatalogueFile repaired = CatalogueFile::inspect(catalogueCopy());
        EXPECT_TRUE(repaired.isSound()) << repaired.problem().toStdString();
        EXPECT_EQ(repaired.version(), packageVersion);

        QString failure;
        const platform::Image photo(label.picture);
        // Reading the whole picture must give exactly the additives printed on the label, which
        // needs working OCR data.
        EXPECT_EQ(OcrController().convertImageToTextLocal(
                      photo, platform::Rect(platform::Point(), photo.size()), &failure),
                  printed);
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        EXPECT_TRUE(platform::FileManager::contentsEqualAtPath(
            ocrDataCopy(), package(QStringLiteral("tessdata"))));
        EXPECT_THAT(leftovers(), IsEmpty());
    }
}

TEST(DataRepair, ASoundCurrentCatalogueIsLeftAsItIs) {
    installBothCopies();
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(catalogueCopy()).constData(), &before), 0);
    ::testing::internal::CaptureStderr();
    // Two launches in a row over a sound, current copy.
    for (int launch = 0; launch < 2; ++launch)
        testsupport::LaunchedApplication app(0);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), Not(HasSubstr("replaced")));
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(catalogueCopy()).constData(), &after), 0);
    // A replacement would show as a new inode and a rewrite as a new modification time, so both
    // must match the values from before the launches.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
}
