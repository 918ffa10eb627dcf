#pragma once

#include "labels/LabelLevel.h"

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSize>
#include <optional>
#include <random>

namespace labels {

// The light on a pack in a shop: brighter on one side than the other, perhaps the shadow of
// the phone or a hand across it with a soft edge, perhaps a glare spot on a glossy film.
struct Lighting {
    QLineF falloffDirection;          // from full light to the darkest point
    double falloff = 0;               // share of light lost at the far end
    std::optional<QLineF> shadowEdge; // shadow on the left of the line, seen along it
    double shadowDepth = 0;           // share of light the shadow takes
    double shadowSoftness = 1;        // width of the edge, in pixels
    std::optional<QRectF> glare;      // the spot's ellipse, at half strength
    double glareStrength = 0;         // share of the way to white at its centre

    // Clean: even light. Photo: 10 to 30 % falloff, a shadow edge on almost half of the
    // photos, glare on a third. Hard: the falloff alone.
    static Lighting random(Level level, QSize canvas, std::mt19937& random);

    void apply(QImage& photo) const;

private:
    double lightAt(QPointF point) const;
    double glareAt(QPointF point) const;
};

} // namespace labels
