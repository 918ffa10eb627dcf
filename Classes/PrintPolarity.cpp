#include "PrintPolarity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <leptonica/allheaders.h>
#include <vector>

namespace {

// A square a little taller than a line of print once the photo is shrunk to 800 pixels.
constexpr int kSquare = 32;
// Between the darkest and brightest twentieth of a square, fewer gray levels than this is
// paper with noise, or a smooth change of light, not print on paper.
constexpr int kLeastContrast = 30;
// The share of a square below the middle of its two tones: under the first, dark print on
// light paper; over the second, light print on dark paper; in between, no telling.
constexpr double kMinority = 0.4;
constexpr double kMajority = 0.6;
// Print is drawn in strokes: across a stroke the lesser tone runs no further than the first
// length, and along it no further than the second, a letter's height or width. A band of it
// (a label's border against the pack round it, a stripe) runs on along its length, and a block
// of it both ways, whatever part of them a square holds.
constexpr int kWidestStroke = kSquare / 4;
constexpr int kLongestStroke = kSquare;
// The share of the lesser tone that must lie in such strokes for a square to say anything.
constexpr double kLeastInStrokes = 0.5;

enum class Verdict { None, DarkPrint, LightPrint };

// An 8-bit gray picture's pixels, as the squares read them.
struct GrayPixels {
    const l_uint32* data;
    int wordsPerLine;
    int width;
    int height;

    int at(int column, int row) const {
        return GET_DATA_BYTE(data + static_cast<long>(row) * wordsPerLine, column);
    }
};

// Each pixel's run of the `dark` side of `middle` through it, across the square's rows when
// `Across`, else down its columns, followed past the square's edge but counted no further than
// past the longest stroke; 0 for pixels on the other side. `run` holds the square row by row.
template <bool Across>
void sideRuns(const GrayPixels& picture, int left, int top, int width, int height, int middle,
              bool dark, std::vector<int>& run) {
    const int lines = Across ? height : width;
    const int length = Across ? width : height;
    const int origin = Across ? left : top;
    const int end = Across ? picture.width : picture.height;
    for (int line = 0; line < lines; ++line) {
        const auto side = [&](int step) {
            const int column = Across ? left + step : left + line;
            const int row = Across ? top + line : top + step;
            return (picture.at(column, row) < middle) == dark;
        };
        for (int step = 0; step < length;) {
            if (!side(step)) {
                ++step;
                continue;
            }
            const int first = step;
            while (step < length && side(step))
                ++step;
            int runLength = step - first;
            for (int before = first - 1;
                 origin + before >= 0 && side(before) && runLength <= kLongestStroke; --before)
                ++runLength;
            for (int after = step;
                 origin + after < end && side(after) && runLength <= kLongestStroke; ++after)
                ++runLength;
            for (int inRun = first; inRun < step; ++inRun)
                run[Across ? static_cast<std::size_t>(line) * width + inRun
                           : static_cast<std::size_t>(inRun) * width + line] = runLength;
        }
    }
}

// The share of a square's pixels on the `dark` side of `middle` that lie in strokes, by the
// runs of that side through them across and down. `across` and `down` are room for the runs,
// kept from square to square.
double shareInStrokes(const GrayPixels& picture, int left, int top, int width, int height,
                      int middle, bool dark, std::vector<int>& across, std::vector<int>& down) {
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    across.assign(pixels, 0);
    down.assign(pixels, 0);
    sideRuns<true>(picture, left, top, width, height, middle, dark, across);
    sideRuns<false>(picture, left, top, width, height, middle, dark, down);
    long onSide = 0;
    long stroked = 0;
    for (std::size_t index = 0; index < pixels; ++index) {
        const auto [shorter, longer] = std::minmax(across[index], down[index]);
        if (shorter == 0)
            continue;
        ++onSide;
        if (shorter <= kWidestStroke && longer <= kLongestStroke)
            ++stroked;
    }
    return onSide ? static_cast<double>(stroked) / onSide : 0;
}

Verdict squareVerdict(const GrayPixels& picture, int left, int top, int width, int height,
                      std::vector<int>& across, std::vector<int>& down) {
    std::array<int, 256> counts{};
    for (int row = top; row < top + height; ++row)
        for (int column = left; column < left + width; ++column)
            ++counts[picture.at(column, row)];
    const int total = width * height;
    const int tail = total / 20;
    int low = 0;
    for (int seen = 0; low < 255 && seen + counts[low] <= tail; ++low)
        seen += counts[low];
    int high = 255;
    for (int seen = 0; high > 0 && seen + counts[high] <= tail; --high)
        seen += counts[high];
    if (high - low < kLeastContrast)
        return Verdict::None;
    const int middle = (low + high) / 2;
    int darker = 0;
    for (int value = 0; value < middle; ++value)
        darker += counts[value];
    const double share = static_cast<double>(darker) / total;
    if (share >= kMinority && share <= kMajority)
        return Verdict::None;
    const bool darkPrint = share < kMinority;
    if (shareInStrokes(picture, left, top, width, height, middle, darkPrint, across, down) <
        kLeastInStrokes)
        return Verdict::None;
    return darkPrint ? Verdict::DarkPrint : Verdict::LightPrint;
}

} // namespace

bool PrintPolarity::isLightOnDark(Pix* gray) {
    if (!gray || pixGetDepth(gray) != 8)
        return false;
    const int width = pixGetWidth(gray);
    const int height = pixGetHeight(gray);
    const GrayPixels picture{pixGetData(gray), pixGetWpl(gray), width, height};
    int darkPrint = 0;
    int lightPrint = 0;
    std::vector<int> acrossRuns;
    std::vector<int> downRuns;
    // Squares of a whole side each; the last row and column take what is left over.
    const int across = std::max(1, width / kSquare);
    const int down = std::max(1, height / kSquare);
    for (int j = 0; j < down; ++j) {
        const int top = j * height / down;
        const int bottom = (j + 1) * height / down;
        for (int i = 0; i < across; ++i) {
            const int left = i * width / across;
            const int right = (i + 1) * width / across;
            switch (squareVerdict(picture, left, top, right - left, bottom - top, acrossRuns,
                                  downRuns)) {
            case Verdict::DarkPrint:
                ++darkPrint;
                break;
            case Verdict::LightPrint:
                ++lightPrint;
                break;
            case Verdict::None:
                break;
            }
        }
    }
    return lightPrint > 2 * darkPrint;
}

void PrintPolarity::turnOver(Pix* gray, int paper, double stretch) {
    if (!gray || pixGetDepth(gray) != 8)
        return;
    const int width = pixGetWidth(gray);
    const int height = pixGetHeight(gray);
    l_uint32* data = pixGetData(gray);
    const int wordsPerLine = pixGetWpl(gray);
    std::array<long, 256> counts{};
    for (int row = 0; row < height; ++row) {
        const l_uint32* line = data + static_cast<long>(row) * wordsPerLine;
        for (int column = 0; column < width; ++column)
            ++counts[GET_DATA_BYTE(line, column)];
    }
    const long half = static_cast<long>(width) * height / 2;
    int paperTone = 0;
    long seen = counts[0];
    while (paperTone < 255 && seen <= half)
        seen += counts[++paperTone];
    std::array<l_uint32, 256> turned{};
    for (int value = 0; value < 256; ++value)
        turned[value] = static_cast<l_uint32>(std::clamp(
            static_cast<int>(std::lround(paper - stretch * (value - paperTone))), 0, 255));
    for (int row = 0; row < height; ++row) {
        l_uint32* line = data + static_cast<long>(row) * wordsPerLine;
        for (int column = 0; column < width; ++column)
            SET_DATA_BYTE(line, column, turned[GET_DATA_BYTE(line, column)]);
    }
}
