#pragma once

#include "labels/LabelFixture.h"

#include <QList>
#include <QSize>
#include <vector>

namespace labels {

struct LabelSetOptions {
    // Font sizes in pixels of the photo. On a 2592-pixel-wide photo, 40 px is small print
    // seen from arm's length, 72 px a list that fills the frame.
    QList<int> textPixelSizes{40, 56, 72};
    int labelsPerSize = 4;
    int numbersPerLabel = 8;
    QSize canvas{2592, 1936};
    unsigned seed = 1;
};

// The label pictures that the tests and the scan benchmark read. The same options and
// catalogue give the same pictures on every run; a clean label and the degraded label of
// the same size and index print the same text.
class LabelFixtureSet {
public:
    // One label; a null picture, with the reason in `error`, when it cannot be made.
    static LabelFixture make(const QStringList& catalogueNumbers, const LabelSetOptions& options,
                             int textPixelSize, int index, bool degraded, QString* error = nullptr);

    // Every size and index, clean then degraded.
    static std::vector<LabelFixture> makeAll(const QStringList& catalogueNumbers,
                                             const LabelSetOptions& options,
                                             QString* error = nullptr);

    // Writes the picture (PNG when clean, the JPEG itself when degraded) and beside it
    // "<name>.expected", the printed numbers one per line.
    static bool write(const LabelFixture& fixture, const QString& folder, QString* error);

    // The numbers of the ".expected" file beside a picture; empty when there is none.
    static QStringList expectedNumbersFor(const QString& picturePath);
};

} // namespace labels
