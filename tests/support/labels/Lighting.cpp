/*
 * Draws random shop lighting for a level and applies it to every pixel. Light falls off along a
 * line between two random points. The photo level may add a shadow half-plane with a soft edge and
 * an elliptical glare that lifts pixels towards white. Clean returns the defaults, which `apply`
 * skips.
 */
#include "labels/Lighting.h"

#include "labels/Random.h"

#include <algorithm>
#include <cmath>

namespace labels {

namespace {

QPointF anywhere(QSize canvas, std::mt19937& random) {
    return {between(random, 0, canvas.width()), between(random, 0, canvas.height())};
}

// 0 at or below -edge, 1 at or above edge, 0.5 at zero, eased in between.
double smoothStep(double edge, double value) {
    const double t = std::clamp((value + edge) / (2 * edge), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace

Lighting Lighting::random(Level level, QSize canvas, std::mt19937& random) {
    Lighting light;
    if (level == Level::Clean)
        return light;
    const bool hard = level == Level::Hard;
    // Shadow softness and glare size scale with the longer side, so an upright photo gets the same
    // sizes: on 2592 the softness is 7.8 to 77.8 pixels.
    const double side = std::max(canvas.width(), canvas.height());
    light.falloffDirection = QLineF(anywhere(canvas, random), anywhere(canvas, random));
    light.falloff = between(random, 0.1, 0.3);
    // Shadows and glare belong to lively shop light; the hard level is dim and flat.
    if (hard)
        return light;
    if (random() % 100 < 45) {
        // Through a point in the middle half of the picture, at any angle.
        const QPointF through(between(random, 0.25, 0.75) * canvas.width(),
                              between(random, 0.25, 0.75) * canvas.height());
        // A line of length `side`, then turned about its first point to a random angle.
        QLineF edge(through, through + QPointF(side, 0));
        edge.setAngle(between(random, 0, 360));
        light.shadowEdge = edge;
        light.shadowDepth = between(random, 0.25, 0.5);
        light.shadowSoftness = side * between(random, 0.003, 0.03);
    }
    if (random() % 3 == 0) {
        const QPointF centre = anywhere(canvas, random);
        const QSizeF radius(side * between(random, 0.05, 0.2), side * between(random, 0.03, 0.12));
        // A rectangle centred on `centre`, twice the radius across.
        light.glare = QRectF(centre - QPointF(radius.width(), radius.height()), 2 * radius);
        light.glareStrength = between(random, 0.25, 0.5);
    }
    return light;
}

double Lighting::lightAt(QPointF point) const {
    double light = 1;
    const double length = falloffDirection.length();
    if (falloff > 0 && length > 0) {
        const QPointF along = falloffDirection.p2() - falloffDirection.p1();
        const QPointF from = point - falloffDirection.p1();
        // Projects the point on the falloff line: 0 at its first point, 1 at its second, clamped
        // beyond. With a falloff of 0.2, the midpoint keeps 0.9 of the light.
        const double t =
            std::clamp((from.x() * along.x() + from.y() * along.y()) / (length * length), 0.0, 1.0);
        light *= 1 - falloff * t;
    }
    if (shadowEdge) {
        // Positive on the left of the edge, seen from its first point towards its second.
        const QPointF along = shadowEdge->p2() - shadowEdge->p1();
        const QPointF from = point - shadowEdge->p1();
        const double distance =
            (along.x() * from.y() - along.y() * from.x()) / shadowEdge->length() * -1;
        // Over a band as wide as the softness, centred on the edge, the shadow grows from none to
        // its full depth: a depth of 0.4 leaves 0.6 of the light inside.
        light *= 1 - shadowDepth * smoothStep(shadowSoftness / 2, distance);
    }
    return light;
}

double Lighting::glareAt(QPointF point) const {
    if (!glare)
        return 0;
    const QPointF centre = glare->center();
    const double dx = (point.x() - centre.x()) / (glare->width() / 2);
    const double dy = (point.y() - centre.y()) / (glare->height() / 2);
    // Half strength on the ellipse.
    return glareStrength * std::exp(-0.6931 * (dx * dx + dy * dy));
}

void Lighting::apply(QImage& photo) const {
    if (falloff <= 0 && !shadowEdge && !glare)
        return;
    for (int y = 0; y < photo.height(); ++y) {
        // The scanline is read as 32-bit pixels, so the photo must be in a 32-bit format such as
        // the renderer's RGB32.
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const QPointF point(x + 0.5, y + 0.5);
            const double light = lightAt(point);
            const double white = glareAt(point);
            const auto lit = [light, white](int value) {
                const double shaded = value * light;
                // Shades first, then moves the rest of the way towards white: 200 with light 0.8
                // gives 160, and glare 0.5 adds 47.5, rounding to 208.
                return std::clamp(static_cast<int>(shaded + (255 - shaded) * white + 0.5), 0, 255);
            };
            const QRgb pixel = line[x];
            line[x] = qRgb(lit(qRed(pixel)), lit(qGreen(pixel)), lit(qBlue(pixel)));
        }
    }
}

} // namespace labels
