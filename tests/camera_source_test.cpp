#include "Platform/CameraSource.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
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
    // Far more pixels than the photo reader takes into memory (a small file all the same).
    QImage huge(20000, 16000, QImage::Format_Mono);
    huge.fill(1);
    const QString hugePath = QDir(folder.path()).filePath("huge.png");
    ASSERT_TRUE(huge.save(hugePath));

    struct Case {
        CameraSource source;
        QString expected;
    };
    const std::vector<Case> cases = {
        {CameraSource::named(text.fileName()), "could not be read as a picture"},
        {CameraSource::named(folder.path() + "/missing.jpg"), "There is no photo at"},
        {CameraSource::named(empty.path()), "holds no photos"},
        {CameraSource::named(hugePath), "is too large a photo to read (20000 × 16000 pixels)."},
        {CameraSource::chooser(), "No photo has been chosen."},
        {CameraSource::none(), "This device has no camera."},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_TRUE(c.source.nextPhoto(&error).isNull());
        EXPECT_TRUE(error.contains(c.expected)) << error.toStdString();
    }
}

// A JPEG of `picture` carrying an EXIF orientation tag (1 upright … 6 turn clockwise).
QByteArray jpegWithOrientation(const QImage& picture, quint8 tag) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 95);
    const QByteArray exif = QByteArray("\xFF\xE1\x00\x22"
                                       "Exif\x00\x00"
                                       "MM\x00\x2A\x00\x00\x00\x08"
                                       "\x00\x01"
                                       "\x01\x12\x00\x03\x00\x00\x00\x01\x00",
                                       29) +
                            QByteArray(1, static_cast<char>(tag)) +
                            QByteArray("\x00\x00\x00\x00\x00\x00", 6);
    return jpeg.left(2) + exif + jpeg.mid(2);
}

TEST_F(CameraSourceFolder, APhotoKeepsItsStoredPixelsAndItsOrientationTag) {
    QImage stored(40, 20, QImage::Format_RGB32);
    stored.fill(Qt::white);
    const QString path = QDir(folder.path()).filePath("turned.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpegWithOrientation(stored, 6));
    file.close();

    QString error;
    const platform::Image photo = CameraSource::named(path).nextPhoto(&error);
    ASSERT_FALSE(photo.isNull()) << error.toStdString();
    EXPECT_EQ(photo.pixels().size(), QSize(40, 20));
    EXPECT_EQ(photo.orientation(), platform::Image::Orientation::Right);
}

} // namespace
