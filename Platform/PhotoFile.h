#pragma once

#include "Platform/Image.h"

#include <QString>
#include <QStringList>

namespace platform {

// A photo file delivered as a camera delivers its picture. A file is not a sensor: its
// pixels come turned as the file is meant to be seen (the EXIF orientation applied, the
// tag upright), and a photo larger than a camera's comes at a camera's resolution, read
// scaled without ever holding the full picture. The camera stand-in takes its photos
// through this, and so does the scan benchmark, so both read the picture the user sees.
class PhotoFile {
public:
    // The largest side of a delivered photo: a 12-megapixel camera's.
    static constexpr int CameraLargestSide = 4000;
    // More pixels than the largest camera sensors (200 megapixels) take: no camera's photo,
    // refused from its header without decoding it.
    static constexpr qint64 LargestPhotoPixels = 200'000'000;

    // The photo in `path`; null, with the reason in `error`, when there is none to deliver
    // (no picture, or too large a one).
    static Image read(const QString& path, QString* error = nullptr);

    // The file-name patterns of the photos it reads ("*.jpg", "*.png" …): every picture
    // format this Qt can read.
    static QStringList nameFilters();
};

} // namespace platform
