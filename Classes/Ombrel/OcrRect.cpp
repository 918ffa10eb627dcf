/*
 * Widens each side of a platform rectangle to double on the way in and narrows it back on the way
 * out.
 */
#include "OcrRect.h"

OcrRect::OcrRect(const platform::Rect& rect) {
    setX(rect.x());
    setY(rect.y());
    setWidth(rect.width());
    setHeight(rect.height());
}

platform::Rect OcrRect::getCGRect() const {
    return platform::Rect(static_cast<float>(x_), static_cast<float>(y_),
                          static_cast<float>(width_), static_cast<float>(height_));
}
