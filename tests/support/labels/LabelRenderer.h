#pragma once

#include "labels/Degradation.h"
#include "labels/LabelText.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace labels {

// Prints an ingredients list across a photo-sized picture with QPainter.
class LabelRenderer {
public:
    // The label in `fontFamily` at `textPixelSize`, on paper of the degradation's tone,
    // turned by its rotation (blur, noise and compression are applied afterwards).
    // A null picture, with the reason in `error`, when the text does not fit.
    static QImage render(const LabelText& text, const QString& fontFamily, int textPixelSize,
                         QSize canvas, const Degradation& look, QString* error);
};

} // namespace labels
