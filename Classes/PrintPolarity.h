#pragma once

struct Pix;

// Some packs print their ingredients in light ink on a dark label (white on navy, yellow on
// red). The engine finds and reads lines of dark print on light paper only: handed light
// print, it finds no text at all. This tells the two apart so the picture can be turned to
// dark on light first.
class PrintPolarity {
public:
    PrintPolarity() = delete;

    // Whether an 8-bit gray picture holds light print on darker paper. The picture is cut
    // into small squares, and each square that holds both print and paper says which of
    // its two tones covers less of it: print covers less of a square than the paper round
    // it. Squares of paper alone, of a smooth change of light, or half and half, say
    // nothing, and so do squares whose lesser tone is not drawn in strokes (the edge of a
    // label against the pack round it, a stripe). Light print only when such squares outnumber
    // those of dark print by two to one, so that a label of dark print is never turned over on a
    // guess.
    static bool isLightOnDark(Pix* gray);

    // Turns light print on dark paper, in place, into dark print on light paper: the
    // paper's tone (the median, for the paper covers most of the picture) becomes `paper`,
    // and a pixel that lay some way above the paper's tone lies `stretch` times as far below
    // `paper` (clamped to black), one darker than the paper as far above it. Nothing happens
    // to a picture that is not 8-bit gray.
    static void turnOver(Pix* gray, int paper, double stretch);
};
