#pragma once

#include "Platform/Geometry.h"
#include "Platform/Image.h"

// The picture operations behind scanning: the upright redraw of a new photo, and the
// gray copy, shrink and rectangle scaling that prepare it for the OCR engine.
class ImageHelper {
public:
    ImageHelper() = delete;

    // Redraws the stored pixels, ignoring the orientation tag: 0 an exact copy, 1 a half
    // turn, 2 a quarter turn anticlockwise, 3 a quarter turn clockwise; any other flag is
    // treated as 0. The result carries no tag.
    static platform::Image rotateImage(const platform::Image& image, int flag);

    // Gray from the green channel alone: red, green and blue of each pixel all take the
    // source's green value. 32 bits per pixel.
    static platform::Image convertToGrayscale(const platform::Image& image);

    // Shrinks the stored pixels to fit a square of `largestSide`, keeping the aspect ratio;
    // never enlarges. A fractional side is rounded to the nearest whole pixel.
    static platform::Image scaleImage(const platform::Image& image, int largestSide);

    // The gray copy shrunk to fit `largestSide`: exactly the pixels of
    // scaleImage(convertToGrayscale(image), largestSide), made without the full-size gray
    // copy. The shrink mixes each colour channel on its own, so shrinking the photo first and
    // taking the green channel of the small picture gives the same pixels, and a large photo
    // is read once instead of being copied whole into fresh memory first.
    static platform::Image shrunkGrayscale(const platform::Image& image, int largestSide);

    // Scales a rectangle in pixels of a picture of `oldSize` by the ratio that shrank it to
    // `newSize`, taken from the longer side. `largestSide` takes no part in it.
    static platform::Rect scaleRect(platform::Size oldSize, platform::Size newSize,
                                    platform::Rect rect, int largestSide);
};
