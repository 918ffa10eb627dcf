#pragma once

#include "labels/PackStyle.h"

#include <QPainter>
#include <QSize>
#include <random>

namespace labels {

// The pack's own print around the label: a plain colour, stripes, a pattern of shapes, or
// the grain of card or wood.
class PackBackground {
public:
    static void paint(QPainter& painter, QSize canvas, const PackStyle& style,
                      std::mt19937& random);
};

} // namespace labels
