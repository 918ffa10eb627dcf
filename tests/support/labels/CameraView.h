#pragma once

#include "labels/LabelLevel.h"

#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QTransform>
#include <random>
#include <vector>

namespace labels {

// Where the camera stands against the pack: the pack may be curved (a tub or a bag seen
// round its side), not square to the camera (perspective), and the phone turned a little
// (tilt). Maps points of the flat pack to the photo and back, and draws the photo.
class CameraView {
public:
    CameraView() = default; // square to a flat pack, nothing turned
    CameraView(QSizeF canvas, double bend, QTransform projection);

    // Clean: square to the camera. Photo: tilted 0.5 to 4 degrees, the pack turned up to 8
    // degrees each way out of square, a third of the packs curved. Hard: tilted 1.5 to 6
    // degrees, turned up to 10 degrees.
    static CameraView random(Level level, QSize canvas, std::mt19937& random);

    QPointF toPhoto(QPointF flat) const;
    QPointF toFlat(QPointF photo) const;

    // The outline of a rectangle of the flat pack as photographed.
    QPolygonF outlineOf(const QRectF& flat) const;

    // The photo of the flat pack, sampled between pixels.
    QImage photograph(const QImage& flat) const;

private:
    double bentX(double x) const; // the angle round the pack of a column, x from the middle
    QPointF unbent(QPointF projected) const;
    QPointF bent(QPointF flat) const;

    QSizeF canvas_;
    double radius_ = 0;   // of the curved pack, in pixels; 0 for a flat one
    double distance_ = 0; // of the camera from the curved pack's nearest line
    QTransform projection_;
    QTransform inverse_;
    std::vector<double> angleOfX_; // bentX for each whole column, from -1.5 widths on
};

} // namespace labels
