#include "PrintPolarity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <leptonica/allheaders.h>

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

enum class Verdict { None, DarkPrint, LightPrint };

Verdict squareVerdict(const l_uint32* data, int wordsPerLine, int left, int top, int width,
                      int height) {
    std::array<int, 256> counts{};
    for (int row = top; row < top + height; ++row) {
        const l_uint32* line = data + static_cast<long>(row) * wordsPerLine;
        for (int column = left; column < left + width; ++column)
            ++counts[GET_DATA_BYTE(line, column)];
    }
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
    if (share < kMinority)
        return Verdict::DarkPrint;
    if (share > kMajority)
        return Verdict::LightPrint;
    return Verdict::None;
}

} // namespace

bool PrintPolarity::isLightOnDark(Pix* gray) {
    if (!gray || pixGetDepth(gray) != 8)
        return false;
    const int width = pixGetWidth(gray);
    const int height = pixGetHeight(gray);
    const l_uint32* data = pixGetData(gray);
    const int wordsPerLine = pixGetWpl(gray);
    int darkPrint = 0;
    int lightPrint = 0;
    // Squares of a whole side each; the last row and column take what is left over.
    const int across = std::max(1, width / kSquare);
    const int down = std::max(1, height / kSquare);
    for (int j = 0; j < down; ++j) {
        const int top = j * height / down;
        const int bottom = (j + 1) * height / down;
        for (int i = 0; i < across; ++i) {
            const int left = i * width / across;
            const int right = (i + 1) * width / across;
            switch (squareVerdict(data, wordsPerLine, left, top, right - left, bottom - top)) {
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
