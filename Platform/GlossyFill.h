#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPointF>

namespace platform {

// The shine of the bars and bar buttons: from `top` to `bottom`, the upper half fades
// from one colour to the next, then at the middle the fill steps sharply to the lower
// half's colours, as light catching a curved surface.
struct GlossyFill {
    QColor top;
    QColor aboveMiddle;
    QColor belowMiddle;
    QColor bottom;

    QLinearGradient gradient(QPointF from, QPointF to) const {
        QLinearGradient fill(from, to);
        fill.setColorAt(0, top);
        fill.setColorAt(0.5, aboveMiddle);
        fill.setColorAt(0.51, belowMiddle);
        fill.setColorAt(1, bottom);
        return fill;
    }
};

} // namespace platform
