#pragma once

#include "Platform/Geometry.h"

#include <QImage>
#include <QString>

namespace platform {

// A picture: its stored pixels, plus the orientation tag that says how to turn them to show
// them upright. The camera delivers its photos upright (PhotoFile); a file read with
// fromFile keeps its stored pixels and its EXIF orientation as the tag.
class Image {
public:
    // The tag values follow the camera's convention.
    enum class Orientation {
        Up = 0,
        Down = 1,
        Left = 2,
        Right = 3,
        UpMirrored = 4,
        DownMirrored = 5,
        LeftMirrored = 6,
        RightMirrored = 7
    };

    Image() = default;
    explicit Image(QImage pixels, Orientation orientation = Orientation::Up);

    // A picture of the resource folder by file name ("BlockHalal.png"); null when missing.
    static Image named(const QString& name);

    // Reads a picture file keeping its stored pixels and its EXIF orientation as the tag.
    // A file that is no picture gives a null image and a description in `error`.
    static Image fromFile(const QString& path, QString* error = nullptr);

    bool isNull() const { return pixels_.isNull(); }
    const QImage& pixels() const { return pixels_; }
    Orientation orientation() const { return orientation_; }

    // Size of the stored pixels.
    Size storedSize() const;
    // Size as shown: the stored size turned by the orientation tag.
    Size size() const;

    // The pixels turned upright by the tag, for display.
    QImage uprightPixels() const;

private:
    QImage pixels_;
    Orientation orientation_ = Orientation::Up;
};

} // namespace platform
