#include "Platform/PhotoFile.h"

#include <QImageReader>
#include <algorithm>

namespace platform {

namespace {

// Whether the photo is refused unread: more pixels than any camera takes, or, in a format
// that Qt can only read whole (JPEG and PNG are read scaled), more than Qt holds at once.
bool isTooLarge(const QImageReader& reader, QSize stored) {
    const qint64 pixels = static_cast<qint64>(stored.width()) * stored.height();
    if (pixels > PhotoFile::LargestPhotoPixels)
        return true;
    if (reader.supportsOption(QImageIOHandler::ScaledSize))
        return false;
    const qint64 limit = static_cast<qint64>(QImageReader::allocationLimit()) * 1024 * 1024;
    return limit > 0 && pixels * 4 > limit;
}

// The stored size fitted to a camera's resolution; a smaller photo keeps its own.
QSize cameraSize(QSize stored) {
    if (std::max(stored.width(), stored.height()) <= PhotoFile::CameraLargestSide)
        return stored;
    return stored
        .scaled(PhotoFile::CameraLargestSide, PhotoFile::CameraLargestSide, Qt::KeepAspectRatio)
        .expandedTo(QSize(1, 1));
}

void setError(QString* error, const QString& reason) {
    if (error)
        *error = reason;
}

} // namespace

Image PhotoFile::read(const QString& path, QString* error) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The header's size is the stored one; the scaled size is read before the turn.
    const QSize stored = reader.size();
    if (stored.isValid() && isTooLarge(reader, stored)) {
        setError(error, QStringLiteral("\"%1\" is too large a photo to read (%2 × %3 pixels).")
                            .arg(path)
                            .arg(stored.width())
                            .arg(stored.height()));
        return {};
    }
    if (stored.isValid() && cameraSize(stored) != stored)
        reader.setScaledSize(cameraSize(stored));
    QImage pixels = reader.read();
    if (pixels.isNull()) {
        setError(error, QStringLiteral("\"%1\" could not be read as a picture: %2")
                            .arg(path, reader.errorString()));
        return {};
    }
    return Image(std::move(pixels));
}

QStringList PhotoFile::nameFilters() {
    QStringList filters;
    for (const QByteArray& suffix : QImageReader::supportedImageFormats())
        filters << QStringLiteral("*.") + QString::fromLatin1(suffix);
    return filters;
}

} // namespace platform
