/*
 * Models a phone camera in front of a flat rendered pack: the pack may be bent round a cylinder,
 * and a projective transform then adds perspective and tilt. toPhoto bends and then projects;
 * toFlat inverts the projection and then unbends through a table of angles that the constructor
 * builds by bisection. photograph takes each photo pixel back to the flat picture and samples
 * between pixels there.
 */
#include "labels/CameraView.h"

#include "labels/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace labels {

namespace {

constexpr double kQuarterTurn = 1.5707963267948966;

// The size is uniform between `low` and `high` and the sign comes from one more draw, so 0.5 to 4
// gives at least half a degree either way.
double signedBetween(std::mt19937& random, double low, double high) {
    return between(random, low, high) * (random() % 2 ? 1 : -1);
}

// The pack turned away from square by `yaw` about the upright axis and `pitch` about the
// level one (radians), seen by a phone camera whose focal length is 0.8 of the picture's
// longer side (a wide lens, as phones have): the far side shows smaller, the near side
// larger.
QTransform perspective(QSizeF canvas, double yaw, double pitch) {
    const double focal = 0.8 * std::max(canvas.width(), canvas.height());
    const QPointF centre(canvas.width() / 2, canvas.height() / 2);
    // Each corner is turned in space about the centre and divided by its depth. Canvas 1000 by
    // 600, focal 800, yaw 0.1, pitch 0: the left corners land at x = -30.6 and the right ones at
    // 968.3, so the near side grows.
    const auto project = [&](QPointF point) {
        const double x = point.x() - centre.x();
        const double y = point.y() - centre.y();
        // Turned about the upright axis, then about the level one.
        const double x1 = x * std::cos(yaw);
        const double z1 = x * std::sin(yaw);
        const double y2 = y * std::cos(pitch) - z1 * std::sin(pitch);
        const double z2 = y * std::sin(pitch) + z1 * std::cos(pitch);
        const double depth = focal + z2;
        return centre + QPointF(focal * x1 / depth, focal * y2 / depth);
    };
    const QPolygonF square(QRectF(QPointF(), canvas));
    QPolygonF seen;
    for (const QPointF& corner : square)
        seen << project(corner);
    QTransform transform;
    // The projective transform that sends the canvas corners onto the projected ones; for a flat
    // plane it places the points between them as the turn does.
    QTransform::quadToQuad(square, seen, transform);
    return transform;
}

QTransform tilt(QSizeF canvas, double degrees) {
    // The translations make the turn happen about the canvas centre rather than its top-left
    // corner.
    const QPointF centre(canvas.width() / 2, canvas.height() / 2);
    return QTransform()
        .translate(centre.x(), centre.y())
        .rotate(-degrees)
        .translate(-centre.x(), -centre.y());
}

QRgb sample(const QImage& picture, double x, double y) {
    // Pixel centres lie at +0.5, so x = 10.75 mixes 75% of column 10 with 25% of column 11. The
    // clamp keeps x0 + 1 and y0 + 1 inside the picture, so points outside repeat the edge; the
    // picture needs 32-bit pixels and at least two rows and columns.
    const double fx = std::clamp(x - 0.5, 0.0, picture.width() - 1.001);
    const double fy = std::clamp(y - 0.5, 0.0, picture.height() - 1.001);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const double ax = fx - x0;
    const double ay = fy - y0;
    const auto* top = reinterpret_cast<const QRgb*>(picture.constScanLine(y0));
    const auto* bottom = reinterpret_cast<const QRgb*>(picture.constScanLine(y0 + 1));
    const auto mix = [&](int (*channel)(QRgb)) {
        const double upper = channel(top[x0]) * (1 - ax) + channel(top[x0 + 1]) * ax;
        const double lower = channel(bottom[x0]) * (1 - ax) + channel(bottom[x0 + 1]) * ax;
        return static_cast<int>(upper * (1 - ay) + lower * ay + 0.5);
    };
    return qRgb(mix(qRed), mix(qGreen), mix(qBlue));
}

} // namespace

CameraView::CameraView(QSizeF canvas, double bend, QTransform projection)
    : canvas_(canvas), projection_(projection), inverse_(projection.inverted()) {
    // A bend of zero or less leaves the radius at 0, which bent and unbent read as flat, and the
    // table empty.
    if (bend <= 0)
        return;
    // `bend` is the angle, in radians, that half the picture's width spans round the pack.
    radius_ = canvas.width() / 2 / bend;
    // Width 1000 and bend 0.5 give a radius of 1000; at a distance of 3000 the edge columns shrink
    // to 3000 / (3000 + 1000 (1 - cos 0.5)), about 0.96.
    distance_ = 3 * canvas.width();
    // One entry per pixel over 1.5 widths either side of the middle, plus two, so photo points the
    // projection put outside the canvas still find an angle.
    const int columns = static_cast<int>(3 * canvas.width()) + 2;
    angleOfX_.resize(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns; ++column) {
        const double x = column - 1.5 * canvas.width();
        double low = -kQuarterTurn;
        double high = kQuarterTurn;
        // Forty halvings of the quarter-turn range, each moving whichever bound lies on the wrong
        // side of x. Columns beyond a quarter turn's reach end near it: radius 1000 and distance
        // 3000 reach only 750 pixels from the middle.
        for (int step = 0; step < 40; ++step) {
            const double middle = (low + high) / 2;
            (bent(QPointF(radius_ * middle + canvas.width() / 2, 0)).x() - canvas.width() / 2 < x
                 ? low
                 : high) = middle;
        }
        angleOfX_[static_cast<std::size_t>(column)] = (low + high) / 2;
    }
}

CameraView CameraView::random(Level level, QSize canvas, std::mt19937& random) {
    if (level == Level::Clean)
        return CameraView(canvas, 0, QTransform());
    const bool hard = level == Level::Hard;
    const double degrees = hard ? signedBetween(random, 1.5, 6) : signedBetween(random, 0.5, 4);
    // kQuarterTurn / 90 is one degree, so the pack turns up to 8 or 10 degrees about each axis.
    const double turn = (hard ? 10 : 8) * kQuarterTurn / 90;
    const QTransform square =
        perspective(canvas, between(random, -turn, turn), between(random, -turn, turn));
    const double bend = random() % 3 == 0 ? between(random, 0.3, hard ? 0.7 : 0.6) : 0;
    // In QTransform's order the perspective applies first and the phone's tilt about the centre
    // after it.
    return CameraView(canvas, bend, square * tilt(canvas, degrees));
}

// Round the pack: a column at angle a lies radius * sin(a) from the middle and further from
// the camera, so it shows narrower and shorter the further round it is.
QPointF CameraView::bent(QPointF flat) const {
    if (radius_ <= 0)
        return flat;
    const QPointF centre(canvas_.width() / 2, canvas_.height() / 2);
    const double angle = (flat.x() - centre.x()) / radius_;
    const double shrink = distance_ / (distance_ + radius_ * (1 - std::cos(angle)));
    return centre + QPointF(radius_ * std::sin(angle) * shrink, (flat.y() - centre.y()) * shrink);
}

// Interpolates linearly between whole columns; clamping to last - 1 keeps index + 1 in the table.
// Width 1000, x = -0.3: entry 1499 weighted 0.3 and entry 1500 weighted 0.7. Only unbent calls it,
// and only when the table is filled.
double CameraView::bentX(double x) const {
    const double position = x + 1.5 * canvas_.width();
    const double last = static_cast<double>(angleOfX_.size() - 1);
    const double at = std::clamp(position, 0.0, last - 1);
    const auto index = static_cast<std::size_t>(at);
    const double share = at - static_cast<double>(index);
    return angleOfX_[index] * (1 - share) + angleOfX_[index + 1] * share;
}

QPointF CameraView::unbent(QPointF projected) const {
    if (radius_ <= 0)
        return projected;
    const QPointF centre(canvas_.width() / 2, canvas_.height() / 2);
    const double angle = bentX(projected.x() - centre.x());
    const double shrink = distance_ / (distance_ + radius_ * (1 - std::cos(angle)));
    // Undoes bent: the arc length radius * angle gives the flat column, and dividing by the same
    // shrink restores the height.
    return centre + QPointF(radius_ * angle, (projected.y() - centre.y()) / shrink);
}

QPointF CameraView::toPhoto(QPointF flat) const {
    return projection_.map(bent(flat));
}

QPointF CameraView::toFlat(QPointF photo) const {
    return unbent(inverse_.map(photo));
}

QPolygonF CameraView::outlineOf(const QRectF& flat) const {
    constexpr int kSteps = 32;
    const std::array corners = {flat.topLeft(), flat.topRight(), flat.bottomRight(),
                                flat.bottomLeft()};
    QPolygonF outline;
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const QPointF from = corners[side];
        const QPointF to = corners[(side + 1) % corners.size()];
        // 32 points a side, so a bent pack's curve shows in the outline; each side leaves out its
        // end, which is the next side's start.
        for (int step = 0; step < kSteps; ++step)
            outline << toPhoto(from + (to - from) * step / kSteps);
    }
    return outline;
}

QImage CameraView::photograph(const QImage& flat) const {
    const QImage source = flat.convertToFormat(QImage::Format_RGB32);
    QImage photo(source.size(), QImage::Format_RGB32);
    // Working from photo pixels back to the flat pack gives every photo pixel a colour.
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const QPointF from = toFlat(QPointF(x + 0.5, y + 0.5));
            line[x] = sample(source, from.x(), from.y());
        }
    }
    return photo;
}

} // namespace labels
