#include "support/CameraPhotoFiles.h"

#include <QBuffer>
#include <QFile>
#include <QTransform>

namespace testsupport {

namespace {

// The pixels a camera stores for `upright` under `tag`: the tag's turn undone.
QImage storedUnder(const QImage& upright, int tag) {
    switch (tag) {
    case 2:
        return upright.mirrored(true, false);
    case 3:
        return upright.transformed(QTransform().rotate(180));
    case 4:
        return upright.mirrored(false, true);
    case 5: // shown transposed, across the main diagonal
        return upright.mirrored(true, false).transformed(QTransform().rotate(-90));
    case 6: // shown turned a quarter clockwise: a phone held upright
        return upright.transformed(QTransform().rotate(-90));
    case 7: // shown across the other diagonal
        return upright.mirrored(true, false).transformed(QTransform().rotate(90));
    case 8:
        return upright.transformed(QTransform().rotate(90));
    default:
        return upright;
    }
}

QByteArray jpegOf(const QImage& picture, int quality) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", quality);
    return jpeg;
}

// An APP1 segment holding one EXIF entry, the orientation.
QByteArray exifOrientationSegment(int tag) {
    return QByteArray("\xFF\xE1\x00\x22"
                      "Exif\x00\x00"
                      "MM\x00\x2A\x00\x00\x00\x08"
                      "\x00\x01"
                      "\x01\x12\x00\x03\x00\x00\x00\x01\x00",
                      29) +
           QByteArray(1, static_cast<char>(tag)) + QByteArray(6, '\0');
}

void putBigEndian16(QByteArray& bytes, qsizetype at, int value) {
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value & 0xFF);
}

void putLittleEndian32(QByteArray& bytes, qsizetype at, int value) {
    for (int byte = 0; byte < 4; ++byte)
        bytes[at + byte] = static_cast<char>((value >> (8 * byte)) & 0xFF);
}

} // namespace

QByteArray jpegUnderOrientation(const QImage& upright, int tag, int quality) {
    const QByteArray jpeg = jpegOf(storedUnder(upright, tag), quality);
    // The segment goes right after the start-of-image marker.
    return jpeg.left(2) + exifOrientationSegment(tag) + jpeg.mid(2);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray pictureClaimingSize(const char* format, QSize size) {
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, format);
    if (qstrcmp(format, "bmp") == 0) {
        // The information header: width and height as little-endian 32-bit numbers.
        putLittleEndian32(bytes, 18, size.width());
        putLittleEndian32(bytes, 22, size.height());
        return bytes;
    }
    // The JPEG frame header: marker, length, precision, then height and width.
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        return {};
    putBigEndian16(bytes, frame + 5, size.height());
    putBigEndian16(bytes, frame + 7, size.width());
    return bytes;
}

} // namespace testsupport
