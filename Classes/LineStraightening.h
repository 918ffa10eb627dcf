#pragma once

#include <vector>

struct Pix;

// On a curved pack, or a label not square to the camera, the lines of print run up or down
// across the picture, and the engine's line finder then runs neighbouring lines into one
// another. This brings them level again by moving each column of the picture up or down.
class LineStraightening {
public:
    LineStraightening() = delete;

    // How far each column of an 8-bit gray picture moves down (up when negative), to a
    // fraction of a pixel, so that its lines of print run level. A pixel counts as ink by
    // how much darker than `paper` it is. The lines' overall slope is found first, as the
    // one along which the rows of ink stand out most sharply; the picture is then cut into
    // upright strips, and neighbouring strips are matched by how their rows of ink line up,
    // within a third of the distance between lines of that slope's step, so a line is never
    // matched to the next one. Empty when the lines already run level to within a pixel, or
    // when no repeating lines are found.
    static std::vector<double> columnShifts(Pix* gray, int paper);

    // A copy of the picture with each column moved by its shift, each pixel taken between
    // the two it falls between so that letters keep their shape (whole-pixel steps break
    // the strokes of small print), the rows moved in from outside filled with `paper`. The
    // caller owns it (pixDestroy); null when there is nothing to straighten.
    static Pix* straightened(Pix* gray, int paper);
};
