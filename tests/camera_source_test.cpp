#include "Platform/CameraSource.h"
#include "support/CameraPhotoFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::CameraSource;

namespace {

struct CommandLineCase {
    QStringList arguments;
    QString environment;
    CameraSource::Kind kind;
    QString path;
};

TEST(CameraSource, TheCommandLineAndTheEnvironmentNameTheSource) {
    const std::vector<CommandLineCase> cases = {
        {{"quorlin"}, "", CameraSource::Kind::Chooser, ""},
        {{"quorlin", "--camera", "/photos"}, "", CameraSource::Kind::Named, "/photos"},
        {{"quorlin"}, "/env/label.jpg", CameraSource::Kind::Named, "/env/label.jpg"},
        // The command line names the source before the environment does.
        {{"quorlin", "--camera", "/photos"}, "/env", CameraSource::Kind::Named, "/photos"},
        {{"quorlin", "--no-camera", "--camera", "/photos"}, "/env", CameraSource::Kind::None, ""},
        // A flag without its path names nothing.
        {{"quorlin", "--camera"}, "", CameraSource::Kind::Chooser, ""},
    };
    for (const CommandLineCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString() + " / " + c.environment.toStdString());
        const CameraSource source = CameraSource::fromCommandLine(c.arguments, c.environment);
        EXPECT_EQ(source.kind(), c.kind);
        EXPECT_EQ(source.path(), c.path);
        EXPECT_EQ(source.isAvailable(), c.kind != CameraSource::Kind::None);
    }
}

class CameraSourceFolder : public ::testing::Test {
protected:
    QString writePhoto(const QString& name, QColor colour, QSize size = {40, 30}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = QDir(folder.path()).filePath(name);
        EXPECT_TRUE(picture.save(path));
        return path;
    }
    QTemporaryDir folder;
};

TEST_F(CameraSourceFolder, AFolderGivesItsPhotosInNameOrderAndStartsAgainAfterTheLast) {
    writePhoto("b.png", Qt::green);
    writePhoto("a.png", Qt::red);
    writePhoto("c.jpg", Qt::blue);
    QFile notes(QDir(folder.path()).filePath("a.expected"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("100\n");
    notes.close();

    CameraSource source = CameraSource::named(folder.path());
    std::vector<QRgb> seen;
    for (int picture = 0; picture < 4; ++picture) {
        QString error;
        const platform::Image photo = source.nextPhoto(&error);
        ASSERT_FALSE(photo.isNull()) << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        // Looking does not take: the same photo until the picture is taken.
        EXPECT_EQ(source.nextPhoto(&error).pixels().pixel(0, 0), photo.pixels().pixel(0, 0));
        seen.push_back(photo.pixels().pixel(5, 5) & 0xF0F0F0);
        source.advance();
    }
    EXPECT_EQ(seen, (std::vector<QRgb>{0xF00000, 0x00F000, 0x0000F0, 0xF00000}));
}

TEST_F(CameraSourceFolder, WithoutAPhotoToTakeTheReasonIsClear) {
    QFile text(QDir(folder.path()).filePath("label.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is no picture");
    text.close();
    QTemporaryDir empty;
    // More pixels than any camera takes (a small file all the same).
    QImage huge(20000, 16000, QImage::Format_Mono);
    huge.fill(1);
    const QString hugePath = QDir(folder.path()).filePath("huge.png");
    ASSERT_TRUE(huge.save(hugePath));
    // Headers that claim what is refused before any decoding: 900 megapixels in a JPEG, and
    // 48 megapixels in a format that Qt can only read whole (too much to hold at once).
    const QString absurdPath = QDir(folder.path()).filePath("absurd.jpg");
    ASSERT_TRUE(testsupport::writeFile(absurdPath,
                                       testsupport::pictureClaimingSize("jpg", {30000, 30000})));
    const QString wholePath = QDir(folder.path()).filePath("whole.bmp");
    ASSERT_TRUE(
        testsupport::writeFile(wholePath, testsupport::pictureClaimingSize("bmp", {8000, 6000})));

    struct Case {
        CameraSource source;
        QString expected;
    };
    const std::vector<Case> cases = {
        {CameraSource::named(text.fileName()), "could not be read as a picture"},
        {CameraSource::named(folder.path() + "/missing.jpg"), "There is no photo at"},
        {CameraSource::named(empty.path()), "holds no photos"},
        {CameraSource::named(hugePath), "is too large a photo to read (20000 × 16000 pixels)."},
        {CameraSource::named(absurdPath), "is too large a photo to read (30000 × 30000 pixels)."},
        {CameraSource::named(wholePath), "is too large a photo to read (8000 × 6000 pixels)."},
        {CameraSource::chooser(), "No photo has been chosen."},
        {CameraSource::none(), "This device has no camera."},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_TRUE(c.source.nextPhoto(&error).isNull());
        EXPECT_TRUE(error.contains(c.expected)) << error.toStdString();
    }
}

// Qt's limit on what one picture read may take, for one test.
class AllocationLimit {
public:
    explicit AllocationLimit(int megabytes) { QImageReader::setAllocationLimit(megabytes); }
    ~AllocationLimit() { QImageReader::setAllocationLimit(saved_); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int saved_ = QImageReader::allocationLimit();
};

// Phone photos of 48 megapixels, delivered at a camera's resolution and turned as they are
// meant to be seen, without the full picture ever being held.
TEST_F(CameraSourceFolder, ALargePhotoIsDeliveredAtACamerasResolution) {
    struct Case {
        QSize upright;
        int tag;
        QSize delivered;
    };
    const std::vector<Case> cases = {
        {{8000, 6000}, 1, {4000, 3000}},
        // Held upright: stored 8000 wide, shown 6000 wide.
        {{6000, 8000}, 6, {3000, 4000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Mostly flat, quick to write: light paper with a dark mark near the top left.
        QImage upright(c.upright, QImage::Format_Grayscale8);
        upright.fill(220);
        const QRect mark(c.upright.width() / 10, c.upright.height() / 10, c.upright.width() / 5,
                         c.upright.height() / 5);
        QPainter(&upright).fillRect(mark, Qt::black);
        const QString path = QDir(folder.path()).filePath(QStringLiteral("large.jpg"));
        ASSERT_TRUE(
            testsupport::writeFile(path, testsupport::jpegUnderOrientation(upright, c.tag)));
        upright = QImage();

        // Qt counts four bytes a pixel: the full picture would take 192 MB, more than it may
        // allocate here, the delivered one 48 MB.
        const AllocationLimit limit(64);
        QString error;
        const platform::Image photo = CameraSource::named(path).nextPhoto(&error);
        ASSERT_FALSE(photo.isNull()) << error.toStdString();
        EXPECT_EQ(photo.pixels().size(), c.delivered);
        EXPECT_EQ(photo.orientation(), platform::Image::Orientation::Up);
        const double scale = double(c.delivered.width()) / c.upright.width();
        const QPoint markCentre = (QPointF(mark.center()) * scale).toPoint();
        const QPoint across(c.delivered.width() - markCentre.x(),
                            c.delivered.height() - markCentre.y());
        EXPECT_LT(qGray(photo.pixels().pixel(markCentre)), 40);
        EXPECT_GT(qGray(photo.pixels().pixel(across)), 200);
    }
}

} // namespace
