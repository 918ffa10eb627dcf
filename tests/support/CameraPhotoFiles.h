#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace testsupport {

// Photo files as cameras write them, made in the test.

// The JPEG of a picture meant to be seen as `upright`, stored as a camera stores it under
// the EXIF orientation `tag` (1 to 8): the pixels turned or mirrored the other way, and the
// tag that turns them back. (Qt's JPEG writer applies a transformation to the pixels and
// writes no tag, so the tag is put in here.)
QByteArray jpegUnderOrientation(const QImage& upright, int tag, int quality = 95);

// Writes `bytes` to `path`; false when it cannot.
bool writeFile(const QString& path, const QByteArray& bytes);

// A small JPEG or BMP (`format` "jpg" or "bmp") whose header claims `size`: costs nothing
// to store, and no decoder could make a picture of it.
QByteArray pictureClaimingSize(const char* format, QSize size);

} // namespace testsupport
