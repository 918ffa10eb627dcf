#pragma once

#include <QTransform>
#include <cmath>

namespace platform {

// The transforms views are drawn under. Only rotations are asked for; the angle is kept
// as the 32-bit float the caller gave, so 1.57 stays 1.57 and not a quarter turn.
struct AffineTransform {
    float angle = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform makeRotation(float radians) { return {radians}; }
    bool isIdentity() const { return angle == 0; }
    friend bool operator==(const AffineTransform&, const AffineTransform&) = default;

    QTransform toQt() const {
        const double a = angle;
        return QTransform(std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 0, 0);
    }
};

} // namespace platform
