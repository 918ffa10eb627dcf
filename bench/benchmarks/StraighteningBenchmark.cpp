// Bringing the lines of an ingredients area level, on the enlarged picture the engine reads:
// a short list (the area of a 1936-wide photo, shrunk to 800 and enlarged twice) and the
// whole of an 800 by 1068 picture enlarged twice. And telling light print from dark on the
// same rectangles before their enlargement.
#include "LineStraightening.h"
#include "PrintPolarity.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <leptonica/allheaders.h>

namespace {

// Lines of words 14 rows high every 36 rows, falling 3 % across the picture.
Pix* tiltedLines(int width, int height) {
    Pix* picture = pixCreate(width, height, 8);
    pixSetAllArbitrary(picture, 200);
    for (int x = 0; x < width; ++x) {
        if (x % 60 >= 48)
            continue;
        const int down = static_cast<int>(std::lround(x * 0.03));
        for (int top = 20; top + 14 + down < height; top += 36)
            for (int y = top; y < top + 14; ++y)
                pixSetPixel(picture, x, y + down, 40);
    }
    return picture;
}

void Straightening(benchmark::State& state) {
    Pix* picture = tiltedLines(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        Pix* level = LineStraightening::straightened(picture, 200);
        benchmark::DoNotOptimize(level);
        pixDestroy(&level);
    }
    pixDestroy(&picture);
}

// Telling light print from dark runs on the rectangle before it is enlarged.
void PrintPolarityCheck(benchmark::State& state) {
    Pix* picture = tiltedLines(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PrintPolarity::isLightOnDark(picture));
    pixDestroy(&picture);
}

} // namespace

BENCHMARK(Straightening)->Args({1242, 232})->Args({1600, 2136})->Unit(benchmark::kMillisecond);
BENCHMARK(PrintPolarityCheck)->Args({621, 116})->Args({800, 1068})->Unit(benchmark::kMillisecond);
