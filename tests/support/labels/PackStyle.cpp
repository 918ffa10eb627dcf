#include "labels/PackStyle.h"

#include "labels/Random.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace labels {

namespace {

// Fonts of the set-up's font packages, so every machine draws the same labels.
constexpr std::array kFamilies = {"DejaVu Sans", "DejaVu Serif", "Liberation Sans",
                                  "Liberation Serif", "Liberation Sans Narrow"};
// The other types packs print in: a Helvetica and its narrow cut, a condensed sans, a
// geometric sans with round letters and a short-flagged one, and two book serifs.
constexpr std::array kMoreFamilies = {
    "Nimbus Sans", "Nimbus Sans Narrow", "DejaVu Sans Condensed", "URW Gothic", "C059", "P052"};

// Inks and papers as colours: the gray copy takes the green channel alone, so a navy or
// maroon ink is as dark as black, and a pink paper a little darker than white.
constexpr std::array<QRgb, 6> kInks = {0x141414, 0x303030, 0x141e5a, 0x46281a, 0x143c1e, 0x640a1e};
constexpr std::array<QRgb, 7> kPapers = {0xfafaf8, 0xfaf3dc, 0xfcf6be, 0xe1eefa,
                                         0xe4f5e4, 0xebebeb, 0xfae6eb};
// Some packs print their list in light ink on a dark label: white, cream or yellow on navy,
// maroon, bottle green, brown, black or red.
constexpr std::array<QRgb, 3> kLightInks = {0xfafaf8, 0xfaf0c8, 0xfadc50};
constexpr std::array<QRgb, 6> kDarkPapers = {0x1e285a, 0x5a1428, 0x1e4628,
                                             0x46321e, 0x1e1e1e, 0xa01e1e};
constexpr std::array<QRgb, 8> kPackColours = {0xc81e1e, 0x1e50b4, 0xf0c828, 0x289646,
                                              0xf08c1e, 0x643c96, 0x6e4628, 0x1e1e1e};

template <typename Array> auto any(const Array& values, std::mt19937& random) {
    return values[random() % values.size()];
}

// The colour `colour` brought to the brightness `level` of its green channel, keeping its
// tint.
QColor atLevel(QRgb colour, int level) {
    const double scale = level / std::max(1.0, static_cast<double>(qGreen(colour)));
    const auto channel = [scale](int value) {
        return std::clamp(static_cast<int>(value * scale), 0, 255);
    };
    return QColor(channel(qRed(colour)), level, channel(qBlue(colour)));
}

// Ink thinned towards the paper until their green channels lie `contrast` levels apart, as
// faded print looks (dark ink on light paper or light ink on dark).
QColor faded(QColor ink, QColor paper, int contrast) {
    const double share =
        contrast / std::max(1.0, static_cast<double>(std::abs(paper.green() - ink.green())));
    const auto mix = [share](int from, int to) {
        return std::clamp(static_cast<int>(to + (from - to) * share), 0, 255);
    };
    return QColor(mix(ink.red(), paper.red()), mix(ink.green(), paper.green()),
                  mix(ink.blue(), paper.blue()));
}

} // namespace

PackStyle PackStyle::random(Level level, std::mt19937& random) {
    PackStyle style;
    style.fontFamily = QString::fromLatin1(any(kFamilies, random));
    style.bold = random() % 4 == 0;
    style.justified = random() % 3 == 0;
    style.background = static_cast<Background>(random() % 4);
    style.backgroundColour = QColor(any(kPackColours, random));
    style.backgroundAccent = QColor(any(kPackColours, random));
    style.nutritionSide = static_cast<Side>(random() % 4);
    style.blockWidthShare = between(random, 0.45, 0.7);
    style.nutritionSizeShare = between(random, 0.65, 0.9);
    const QRgb ink = any(kInks, random);
    const QRgb paper = any(kPapers, random);
    style.ink = QColor(ink);
    style.paper = QColor(paper);
    if (level == Level::Hard) {
        // Faded print on dull card: 55 to 95 gray levels between ink and paper.
        style.paper = atLevel(paper, static_cast<int>(between(random, 160, 200)));
        style.ink = faded(style.ink, style.paper, static_cast<int>(between(random, 55, 95)));
    }
    return style;
}

QStringList PackStyle::families() {
    QStringList all;
    for (const char* family : kFamilies)
        all << QString::fromLatin1(family);
    for (const char* family : kMoreFamilies)
        all << QString::fromLatin1(family);
    return all;
}

void PackStyle::maybeRetype(std::mt19937& random) {
    if (random() % 3 != 0)
        return;
    fontFamily = QString::fromLatin1(any(kMoreFamilies, random));
}

void PackStyle::maybeReverse(Level level, std::mt19937& random) {
    if (random() % 8 != 0)
        return;
    reversed = true;
    ink = QColor(any(kLightInks, random));
    paper = QColor(any(kDarkPapers, random));
    if (level == Level::Hard) {
        // Light ink worn into a dark card: 55 to 95 gray levels apart here too.
        paper = atLevel(paper.rgb(), static_cast<int>(between(random, 30, 70)));
        ink = faded(ink, paper, static_cast<int>(between(random, 55, 95)));
    }
}

} // namespace labels
