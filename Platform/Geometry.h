/*
 * Small value types for geometry in float: a point, a size and a rectangle built from the two.
 * Conversions to Qt's double-based types widen exactly. Conversions back narrow each value to
 * float. Equality compares every member exactly.
 */
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace platform {

// Geometry in points (or pixels) as 32-bit floats, as the application's arithmetic expects.
struct Point {
    float x = 0;
    float y = 0;
    friend bool operator==(const Point&, const Point&) = default;
    QPointF toQt() const { return {x, y}; }
    // Each double is rounded to the nearest float, so a round trip through Qt can change the last
    // digits.
    static Point fromQt(const QPointF& p) {
        return {static_cast<float>(p.x()), static_cast<float>(p.y())};
    }
};

struct Size {
    float width = 0;
    float height = 0;
    friend bool operator==(const Size&, const Size&) = default;
    QSizeF toQt() const { return {width, height}; }
    static Size fromQt(const QSizeF& s) {
        return {static_cast<float>(s.width()), static_cast<float>(s.height())};
    }
};

struct Rect {
    Point origin;
    Size size;
    Rect() = default;
    Rect(float x, float y, float width, float height) : origin{x, y}, size{width, height} {}
    Rect(Point o, Size s) : origin(o), size(s) {}
    float x() const { return origin.x; }
    float y() const { return origin.y; }
    float width() const { return size.width; }
    float height() const { return size.height; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    // Half-open: Rect(0, 0, 10, 10) contains (0, 0) but not (10, 5), and a rect of zero width or
    // height contains no point.
    bool contains(Point p) const {
        return p.x >= origin.x && p.x < maxX() && p.y >= origin.y && p.y < maxY();
    }
    // Exact float comparison, so rects that differ only by rounding are unequal.
    friend bool operator==(const Rect&, const Rect&) = default;
    QRectF toQt() const { return {origin.x, origin.y, size.width, size.height}; }
    // Gives the smallest integer rect that covers this one: (0.5, 0.5, 1, 1) becomes (0, 0, 2, 2).
    QRect toQtAligned() const { return toQt().toAlignedRect(); }
    static Rect fromQt(const QRectF& r) {
        return {static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
                static_cast<float>(r.height())};
    }
};

} // namespace platform
