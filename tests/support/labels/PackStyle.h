#pragma once

#include "labels/LabelLevel.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <random>

namespace labels {

// How a pack prints its label: the type, the colours of ink, paper and the pack around the
// label, and where the nutrition table stands.
struct PackStyle {
    enum class Background { Plain, Stripes, Shapes, Grain };
    enum class Side { Below, Right, Above, Left };

    QString fontFamily;
    bool bold = false;      // the whole list in bold, as some packs print it
    bool justified = false; // lines set flush on both sides
    bool reversed = false;  // light ink on a dark label
    QColor ink;
    QColor paper;
    Background background = Background::Plain;
    QColor backgroundColour;
    QColor backgroundAccent;
    Side nutritionSide = Side::Below;
    double blockWidthShare = 0.6;    // width of the ingredients as a share of the picture's
    double nutritionSizeShare = 0.8; // nutrition type size against the ingredients'

    // Type, layout and pack colours are the same at every level for the same random
    // sequence; ink and paper come closer together at the hard level (low contrast).
    static PackStyle random(Level level, std::mt19937& random);
    // One pack in eight prints light ink on a dark label instead; drawn from a sequence of
    // its own, so that the others stay as they were.
    void maybeReverse(Level level, std::mt19937& random);
    // Every type a pack may be set in.
    static QStringList families();
    // One pack in three is set in one of the other types instead, drawn the same way.
    void maybeRetype(std::mt19937& random);
};

} // namespace labels
