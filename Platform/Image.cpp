/*
 * Reads pictures from the resource folder or from files, keeping the pixels as stored together
 * with an orientation tag taken from the file's EXIF transformation, and turns them upright only
 * when asked. fromFile turns off Qt's automatic transform and maps the reader's transformation to
 * a tag. size() and uprightPixels() both apply that tag, so the reported size always matches the
 * upright pixels.
 */
#include "Platform/Image.h"

#include "Platform/Folders.h"

#include <QImageReader>
#include <QTransform>

namespace platform {

namespace {

// Maps the transformation Qt says is needed to show the picture upright to the matching tag;
// TransformationNone falls to the default and gives Up.
Image::Orientation orientationFromTransformation(QImageIOHandler::Transformations t) {
    using O = Image::Orientation;
    switch (t) {
    case QImageIOHandler::TransformationRotate180:
        return O::Down;
    case QImageIOHandler::TransformationRotate270:
        return O::Left;
    case QImageIOHandler::TransformationRotate90:
        return O::Right;
    case QImageIOHandler::TransformationMirror:
        return O::UpMirrored;
    case QImageIOHandler::TransformationFlip:
        return O::DownMirrored;
    case QImageIOHandler::TransformationFlipAndRotate90:
        return O::LeftMirrored;
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return O::RightMirrored;
    default:
        return O::Up;
    }
}

// These tags swap width and height when shown: a stored 4000×3000 picture tagged Right reports a
// size of 3000×4000.
bool turnsSideways(Image::Orientation o) {
    using O = Image::Orientation;
    return o == O::Left || o == O::Right || o == O::LeftMirrored || o == O::RightMirrored;
}

} // namespace

Image::Image(QImage pixels, Orientation orientation)
    : pixels_(std::move(pixels)), orientation_(orientation) {}

Image Image::named(const QString& name) {
    return Image(QImage(Folders::pathForResource(name)));
}

Image Image::fromFile(const QString& path, QString* error) {
    QImageReader reader(path);
    // Keeps the pixels as stored, so the tag is applied once, by uprightPixels(), and not a second
    // time by the reader.
    reader.setAutoTransform(false);
    const auto transformation = reader.transformation();
    QImage pixels = reader.read();
    if (pixels.isNull()) {
        if (error)
            *error = QStringLiteral("\"%1\" could not be read as a picture: %2")
                         .arg(path, reader.errorString());
        // A default Image: null pixels with the tag Up.
        return {};
    }
    return Image(std::move(pixels), orientationFromTransformation(transformation));
}

Size Image::storedSize() const {
    return {static_cast<float>(pixels_.width()), static_cast<float>(pixels_.height())};
}

Size Image::size() const {
    const Size stored = storedSize();
    return turnsSideways(orientation_) ? Size{stored.height, stored.width} : stored;
}

// Up returns the stored pixels untouched. The mirrored tags first mirror horizontally, except
// DownMirrored, which flips vertically, and then rotate where the tag needs it.
QImage Image::uprightPixels() const {
    using O = Orientation;
    QTransform t;
    switch (orientation_) {
    case O::Up:
        return pixels_;
    case O::Down:
        t.rotate(180);
        break;
    case O::Left:
        t.rotate(-90);
        break;
    case O::Right:
        t.rotate(90);
        break;
    case O::UpMirrored:
        return pixels_.mirrored(true, false);
    case O::DownMirrored:
        return pixels_.mirrored(false, true);
    case O::LeftMirrored:
        t.rotate(-90);
        return pixels_.mirrored(true, false).transformed(t);
    case O::RightMirrored:
        t.rotate(90);
        return pixels_.mirrored(true, false).transformed(t);
    }
    // Only Down, Left and Right reach here, with their rotation already set in t.
    return pixels_.transformed(t);
}

} // namespace platform
