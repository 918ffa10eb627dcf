#pragma once

#include "Platform/Geometry.h"

// The rectangle of a photo to read, in pixels of the photo (origin at the top left), held
// as 64-bit floats while it waits for recognition.
class OcrRect {
public:
    OcrRect() = default;
    explicit OcrRect(const platform::Rect& rect);

    double x() const { return x_; }
    double y() const { return y_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }
    void setWidth(double width) { width_ = width; }
    void setHeight(double height) { height_ = height; }

    // Back to 32-bit floats; a rectangle survives the round trip unchanged.
    platform::Rect getCGRect() const;

private:
    double x_ = 0;
    double y_ = 0;
    double width_ = 0;
    double height_ = 0;
};
