#pragma once

#include "labels/LabelFixture.h"

#include <QList>
#include <QSize>
#include <optional>
#include <vector>

namespace labels {

struct LabelSetOptions {
    // Type sizes on a 2592-pixel-wide photo. 40 px is small print seen from arm's length
    // (about 12 pixels high once shrunk to 800), 72 px a list that fills much of the frame.
    QList<int> textPixelSizes{40, 56, 72};
    QList<Level> levels{Level::Clean, Level::Photo, Level::Hard};
    int labelsPerSize = 4;
    int numbersPerLabel = 8;
    // The landscape photo; every third label is photographed upright instead, with the
    // sides swapped.
    QSize canvas{2592, 1936};
    // The pack round the label with a nutrition table and a barcode beside the list; off,
    // the list alone fills the photo.
    bool wholePack = true;
    unsigned seed = 1;
};

// The label photos that the tests and the scan benchmark read. The same options and
// catalogue give the same pictures on every run; the labels of one size and index print
// the same words in the same type at every level.
class LabelFixtureSet {
public:
    // One label; a null picture, with the reason in `error`, when it cannot be made.
    static LabelFixture make(const QStringList& catalogueNumbers, const LabelSetOptions& options,
                             int textPixelSize, int index, Level level, QString* error = nullptr);

    // Every level, size and index.
    static std::vector<LabelFixture> makeAll(const QStringList& catalogueNumbers,
                                             const LabelSetOptions& options,
                                             QString* error = nullptr);

    // Writes the picture (PNG when clean, the JPEG itself otherwise) and beside it
    // "<name>.expected", the printed numbers one per line, and "<name>.area", the area as
    // "x,y,width,height".
    static bool write(const LabelFixture& fixture, const QString& folder, QString* error);

    // The numbers of the ".expected" file beside a picture; empty when there is none.
    static QStringList expectedNumbersFor(const QString& picturePath);
    // The area of the ".area" file beside a picture; none when there is no such file.
    static std::optional<QRect> areaFor(const QString& picturePath);
};

} // namespace labels
