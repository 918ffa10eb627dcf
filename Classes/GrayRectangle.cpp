/*
 * Copies a rectangle of an interleaved picture into a new 8-bit Leptonica picture: varyingChannels
 * first scans the rectangle for the channels whose values change, then cut walks it again and
 * writes each pixel's mean over those channels.
 */
#include "GrayRectangle.h"

#include <algorithm>
#include <array>
#include <leptonica/allheaders.h>

namespace {

constexpr int kMaxChannels = 4;

using ChannelMask = std::array<bool, kMaxChannels>;

// Tracks each channel's lowest and highest value; a channel varies when they differ. If none does,
// channel 0 is marked, so the divisor in cut is at least one.
ChannelMask varyingChannels(const unsigned char* origin, int channels, int bytesPerLine, int width,
                            int height) {
    std::array<unsigned char, kMaxChannels> low{255, 255, 255, 255};
    std::array<unsigned char, kMaxChannels> high{};
    for (int row = 0; row < height; ++row) {
        // Rows start bytesPerLine apart, so any line padding is stepped over; the offset is formed
        // in long arithmetic.
        const unsigned char* pixel = origin + static_cast<long>(row) * bytesPerLine;
        for (int column = 0; column < width; ++column, pixel += channels)
            for (int c = 0; c < channels; ++c) {
                low[c] = std::min(low[c], pixel[c]);
                high[c] = std::max(high[c], pixel[c]);
            }
    }
    ChannelMask varying{};
    for (int c = 0; c < channels; ++c)
        varying[c] = low[c] != high[c];
    // A picture of one flat colour: any channel gives its gray.
    if (std::none_of(varying.begin(), varying.end(), [](bool v) { return v; }))
        varying[0] = true;
    return varying;
}

} // namespace

Pix* GrayRectangle::cut(const unsigned char* pixels, int bytesPerPixel, int bytesPerLine, int left,
                        int top, int width, int height) {
    // The rectangle must lie inside the picture, since nothing here checks it; only empty sizes
    // and a non-positive pixel size are refused.
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0)
        return nullptr;
    const int channels = std::min(bytesPerPixel, kMaxChannels);
    const unsigned char* origin =
        pixels + static_cast<long>(top) * bytesPerLine + static_cast<long>(left) * bytesPerPixel;
    const ChannelMask varying = varyingChannels(origin, channels, bytesPerLine, width, height);
    const int counted = static_cast<int>(std::count(varying.begin(), varying.end(), true));

    Pix* gray = pixCreate(width, height, 8);
    if (!gray)
        return nullptr;
    l_uint32* line = pixGetData(gray);
    const int wordsPerLine = pixGetWpl(gray);
    for (int row = 0; row < height; ++row, line += wordsPerLine) {
        const unsigned char* pixel = origin + static_cast<long>(row) * bytesPerLine;
        for (int column = 0; column < width; ++column, pixel += bytesPerPixel) {
            int sum = 0;
            for (int c = 0; c < channels; ++c)
                sum += varying[c] ? pixel[c] : 0;
            // Example: RGBA with alpha 255 throughout counts three channels, so the pixel (90,
            // 120, 30, 255) gives 240 / 3 = 80; the division truncates.
            SET_DATA_BYTE(line, column, sum / counted);
        }
    }
    return gray;
}
