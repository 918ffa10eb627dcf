/*
 * Converts a floating-point rectangle into whole pixels the engine may read: truncated turns each
 * value into a bounded int, then fromScaled clips both edges to the picture.
 */
#include "EngineRectangle.h"

#include <algorithm>
#include <cmath>

namespace {

// Far beyond any picture, yet the sum of two stays inside an int.
constexpr float kLimit = 1e9f;

int truncated(float value) {
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

} // namespace

EngineRectangle EngineRectangle::fromScaled(platform::Rect rect, int pictureWidth,
                                            int pictureHeight) {
    const int x = truncated(rect.x());
    const int y = truncated(rect.y());
    // Example: x -5.7 and width 20.9 truncate to -5 and 20, so right is 15, left clamps to 0, and
    // the width becomes 15.
    const int right = std::clamp(x + truncated(rect.width()), 0, pictureWidth);
    const int bottom = std::clamp(y + truncated(rect.height()), 0, pictureHeight);
    const int left = std::clamp(x, 0, pictureWidth);
    const int top = std::clamp(y, 0, pictureHeight);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
