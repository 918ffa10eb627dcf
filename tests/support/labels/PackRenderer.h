#pragma once

#include "labels/LabelText.h"
#include "labels/NutritionText.h"
#include "labels/PackStyle.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <random>

namespace labels {

// A pack as it lies flat and square to the camera.
struct FlatPack {
    QImage picture;
    QRectF ingredients;   // the list with its heading
    QList<QRectF> others; // everything else printed: the nutrition table, the barcode
};

// Draws the label onto a photo-sized picture: the pack's own print around it, the label's
// paper, the ingredients list, and beside it the nutrition table and a barcode where there
// is room.
class PackRenderer {
public:
    // `textPixelSize` is the type size on a 2592-pixel-wide photo, scaled with the canvas.
    // Without `nutrition` the paper fills the picture and holds the list alone. A null
    // picture, with the reason in `error`, when the list does not fit.
    static FlatPack render(const LabelText& text, const NutritionText* nutrition,
                           const PackStyle& style, int textPixelSize, QSize canvas,
                           std::mt19937& random, QString* error);
};

} // namespace labels
