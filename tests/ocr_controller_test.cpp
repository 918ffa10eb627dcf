/*
 * Drives OcrController through a mocked engine whose recognise call records the pixels, row layout
 * and rectangle it was handed, then replies with fixed text. Each test then checks one thing the
 * controller must do on its own: shrink and gray the photo, clip the rectangle to the picture,
 * start, read and end the engine once per run, report a failed start, an unreadable catalogue or
 * uncopyable language data as failures distinct from an empty result, copy the language data only
 * when missing or changed, and point TESSDATA_PREFIX at the documents folder.
 */
#include "OcrController.h"
#include "Platform/FileManager.h"
#include "Platform/Folders.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

using ::testing::_;
using ::testing::HasSubstr;
using ::testing::InSequence;
using ::testing::IsEmpty;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

// Lets a test script what start and recognise return and check how often, and in what order,
// start, recognise and end are called.
class MockEngine : public OcrEngine {
public:
    MOCK_METHOD(bool, start, (const QString& dataPath, QString* message), (override));
    MOCK_METHOD(std::optional<QString>, recognise,
                (const unsigned char* pixels, int bytesPerPixel, int bytesPerLine, int left,
                 int top, int width, int height),
                (override));
    MOCK_METHOD(void, end, (), (override));
};

// What the engine was handed to read.
struct Handed {
    int bytesPerPixel = 0;
    int bytesPerLine = 0;
    QRect rect;
    // Only the first pixel's bytesPerPixel bytes, copied during the call so they can be checked
    // after the controller has returned.
    std::vector<unsigned char> firstPixel;
};

QString documents() {
    return platform::Folders::documentsDirectory();
}
// Where the controller is expected to put its copy of the language data; the copy test compares
// this folder with the bundled resource.
QString copiedData() {
    return QDir(documents()).filePath(QStringLiteral("tessdata"));
}

// A uniform RGB32 picture of one colour, so any pixel the engine receives shows how the colour was
// turned to gray.
platform::Image photo(int width, int height, QRgb colour) {
    QImage pixels(width, height, QImage::Format_RGB32);
    pixels.fill(colour);
    return platform::Image(pixels);
}

class OcrControllerTest : public ::testing::Test {
protected:
    // The catalogue is installed again before every test because one test damages it.
    void SetUp() override {
        testsupport::installCatalogue();
        ON_CALL(engine, start).WillByDefault(Return(true));
        ON_CALL(engine, recognise)
            .WillByDefault([this](const unsigned char* pixels, int bpp, int bpl, int left, int top,
                                  int width, int height) {
                // Every call overwrites handed, so after several runs only the last call's
                // arguments remain, which the rectangle loop relies on.
                handed = {bpp, bpl, QRect(left, top, width, height), {pixels, pixels + bpp}};
                return std::optional<QString>(reply);
            });
    }

    // NiceMock keeps calls that a test sets no expectation on, such as end, from producing
    // warnings.
    NiceMock<MockEngine> engine;
    // Declared after engine so the engine already exists when its address is handed to the
    // controller.
    const OcrController ocr{&engine};
    Handed handed;
    // Test 437 expects this reply to come back as "100" and "330", without the E.
    QString reply = QStringLiteral("E100 E330\n\n");
};

} // namespace

TEST_F(OcrControllerTest, APhotoReadWholeReachesTheEngineAsTheShrunkGrayPicture) {
    const QStringList found =
        ocr.convertImageToTextLocal(photo(1600, 1200, qRgb(200, 77, 10)), {0, 0, 1600, 1200});

    // The 1600×1200 photo arrives halved to 800×600, and 800 pixels of 4 bytes give the 3200 bytes
    // per line checked below.
    EXPECT_EQ(handed.rect, QRect(0, 0, 800, 600));
    EXPECT_EQ(handed.bytesPerPixel, 4);
    EXPECT_EQ(handed.bytesPerLine, 3200);
    // Blue, green and red all carry the photo's green; the fourth byte is padding.
    EXPECT_THAT(
        std::vector<unsigned char>(handed.firstPixel.begin(), handed.firstPixel.begin() + 3),
        ::testing::Each(77));
    EXPECT_EQ(found, QStringList({"100", "330"}));
}

TEST_F(OcrControllerTest, TheRectangleReachesTheEngineTruncatedAndInsideThePicture) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Clipping trims and never shifts: 750 + 200 stops at 800, leaving width 50; x = −20 with
    // width 100 starts at 0 with width 80; x = 900 lands on the right edge with width 0; NaN
    // becomes 0; 1e20 is cut to the picture's size.
    const std::pair<platform::Rect, QRect> cases[] = {
        {{10.9f, 20.5f, 100.99f, 50.2f}, {10, 20, 100, 50}},
        {{0, 0, 800, 600}, {0, 0, 800, 600}},
        // Each value is truncated on its own: the right edge is 0 + 799, not 800.
        {{0.9f, 0.9f, 799.9f, 599.9f}, {0, 0, 799, 599}},
        {{750, 550, 200, 200}, {750, 550, 50, 50}},
        {{-20, -10, 100, 100}, {0, 0, 80, 90}},
        {{900, 10, 50, 50}, {800, 10, 0, 50}},
        {{nan, 0, 100, nan}, {0, 0, 100, 0}},
        {{0, 0, 1e20f, 1e20f}, {0, 0, 800, 600}},
    };
    // A zeroed 800×600 buffer whose layout matches the 4 bytes per pixel and 3200 bytes per line
    // passed with it.
    const QByteArray picture(800 * 600 * 4, '\0');
    for (const auto& [rect, reached] : cases) {
        ocr.getConvertedChars(copiedData(), picture, 4.0, 3200.0, rect);
        EXPECT_EQ(handed.rect, reached)
            << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
    }
}

TEST_F(OcrControllerTest, EveryRunStartsReadsAndShutsDownTheEngine) {
    {
        // Both runs must each start, read and end, so the engine is never left started between
        // runs; start receives the copied-data folder.
        InSequence order;
        for (int run = 0; run < 2; ++run) {
            EXPECT_CALL(engine, start(copiedData(), _));
            EXPECT_CALL(engine, recognise);
            EXPECT_CALL(engine, end());
        }
    }
    const platform::Image label = photo(400, 300, qRgb(255, 255, 255));
    EXPECT_EQ(ocr.convertImageToTextLocal(label, {0, 0, 400, 300}), QStringList({"100", "330"}));
    EXPECT_EQ(ocr.convertImageToTextLocal(label, {0, 0, 400, 300}), QStringList({"100", "330"}));
}

TEST_F(OcrControllerTest, AFailedStartIsLoggedReportedAndNothingIsRead) {
    // The engine's own message must reach the log and the failure text, and end is still expected
    // after a start that failed.
    EXPECT_CALL(engine, start).WillOnce([](const QString&, QString* message) {
        *message = QStringLiteral("Failed loading language 'eng'");
        return false;
    });
    EXPECT_CALL(engine, recognise).Times(0);
    EXPECT_CALL(engine, end());

    QString failure;
    ::testing::internal::CaptureStderr();
    const QStringList found =
        ocr.convertImageToTextLocal(photo(400, 300, 0), {0, 0, 400, 300}, &failure);
    const std::string log = ::testing::internal::GetCapturedStderr();

    EXPECT_THAT(found, IsEmpty());
    EXPECT_THAT(log, HasSubstr("Failed loading language 'eng'"));
    // Told apart from a label without numbers, with the engine's reason and a remedy.
    EXPECT_EQ(failure, "The OCR engine could not start: Failed loading language 'eng'\nReinstall "
                       "Quorlin to restore the OCR data that came with it.");
}

TEST_F(OcrControllerTest, NoTextFromTheEngineFindsNothingAndIsNoFailure) {
    // No text from the engine gives an empty list with failure left empty, which is how a caller
    // tells it apart from the failures tested here.
    EXPECT_CALL(engine, recognise).WillOnce(Return(std::nullopt));
    QString failure;
    EXPECT_THAT(ocr.convertImageToTextLocal(photo(400, 300, 0), {0, 0, 400, 300}, &failure),
                IsEmpty());
    EXPECT_TRUE(failure.isEmpty());
}

TEST_F(OcrControllerTest, ACatalogueThatCannotBeReadIsAFailureNotALabelWithoutAdditives) {
    testsupport::damageInstalledCatalogue();
    QString failure;
    ::testing::internal::CaptureStderr();
    const QStringList found =
        ocr.convertImageToTextLocal(photo(400, 300, 0), {0, 0, 400, 300}, &failure);
    ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(found, IsEmpty());
    EXPECT_EQ(failure, OcrController::catalogueFailure());
}

TEST_F(OcrControllerTest, APhotoThatCouldNotBeReadLeavesTheEngineNothingToRead) {
    // A default-constructed image: handed keeps its empty default rectangle unless recognise is
    // given a non-empty one.
    ocr.convertImageToTextLocal(platform::Image(), {0, 0, 400, 300});
    EXPECT_TRUE(handed.rect.isEmpty());
}

TEST_F(OcrControllerTest, TheLanguageDataIsCopiedWhenMissingReplacedWhenDifferentAndElseLeftAlone) {
    const QString resource = platform::Folders::pathForResource(QStringLiteral("tessdata"));
    const QString copied = QDir(copiedData()).filePath(QStringLiteral("eng.traineddata"));
    QDir(copiedData()).removeRecursively(); // as on a device never scanned with
    const platform::Image blank = photo(400, 300, 0);

    ocr.convertImageToTextLocal(blank, {0, 0, 400, 300});
    EXPECT_TRUE(platform::FileManager::contentsEqualAtPath(copiedData(), resource));
    // An unchanged modification time on the second run shows that a complete copy was left alone.
    const QDateTime made = QFileInfo(copied).lastModified();
    ocr.convertImageToTextLocal(blank, {0, 0, 400, 300});
    EXPECT_EQ(QFileInfo(copied).lastModified(), made) << "a whole copy was copied again";

    // Truncating the copy to 1000 bytes makes it differ from the resource, so the next run must
    // log "replaced" and restore it.
    ASSERT_TRUE(QFile::resize(copied, 1000));
    ::testing::internal::CaptureStderr();
    ocr.convertImageToTextLocal(blank, {0, 0, 400, 300});
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("replaced"));
    EXPECT_TRUE(platform::FileManager::contentsEqualAtPath(copiedData(), resource));
}

TEST_F(OcrControllerTest, LanguageDataThatCannotBeCopiedIsAFailureWithItsRemedy) {
    // A data folder nothing can be written in, whoever runs the test.
    platform::Folders::setDocumentsDirectory(QStringLiteral("/proc/quorlin-test"));
    EXPECT_CALL(engine, start).Times(0);
    QString failure;
    ::testing::internal::CaptureStderr();
    const QStringList found =
        ocr.convertImageToTextLocal(photo(400, 300, 0), {0, 0, 400, 300}, &failure);
    const std::string log = ::testing::internal::GetCapturedStderr();
    // Reset before the checks so later tests use the default documents folder.
    platform::Folders::setDocumentsDirectory({});
    EXPECT_THAT(found, IsEmpty());
    EXPECT_EQ(failure, "Quorlin could not put its OCR data in its data folder, /proc/quorlin-test. "
                       "Make sure that folder can be written and has free space, then scan again.");
    EXPECT_THAT(log, HasSubstr("The OCR language data could not be copied: "));
}

TEST_F(OcrControllerTest, EveryRunPointsTessdataPrefixAtTheDocumentsFolder) {
    // Both an unrelated prefix and an empty one must be replaced by the documents folder with a
    // trailing slash.
    for (const char* before : {"/somewhere/else/", ""}) {
        qputenv("TESSDATA_PREFIX", before);
        ocr.convertImageToTextLocal(photo(400, 300, 0), {0, 0, 400, 300});
        EXPECT_EQ(qEnvironmentVariable("TESSDATA_PREFIX"), documents() + QStringLiteral("/"));
    }
}
