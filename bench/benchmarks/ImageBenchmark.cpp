// The gray copy and shrink of a camera photo, made apart or together, against a plain copy
// of its pixels.
#include "ImageHelper.h"
#include "common/BenchEnvironment.h"
#include "labels/LabelFixtureSet.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {

// Renders a photo of the given size once and keeps it in a static map for the rest of the process,
// so every benchmark at that size reads the same picture and rendering never falls inside a timed
// loop. std::map keeps references valid as later sizes are added, so the returned reference stays
// usable.
const platform::Image& photo(int width, int height) {
    static std::map<std::pair<int, int>, platform::Image> photos;
    auto& made = photos[{width, height}];
    // operator[] has just inserted a null image when this size was not asked for before, and only
    // then is the photo rendered.
    if (made.isNull()) {
        labels::LabelSetOptions options;
        options.canvas = QSize(width, height);
        made = platform::Image(labels::LabelFixtureSet::make(BenchEnvironment::catalogueNumbers(),
                                                             options, 56, 0, labels::Level::Photo)
                                   .picture);
    }
    return made;
}

// Argument 0 is the width and argument 1 the height, as photoSizes gives them, e.g. 2592 by 1936.
const platform::Image& photoOf(const benchmark::State& state) {
    return photo(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void GrayCopyAndShrink(benchmark::State& state) {
    const platform::Image& source = photoOf(state);
    for (auto _ : state) {
        const platform::Image prepared =
            ImageHelper::scaleImage(ImageHelper::convertToGrayscale(source), 800);
        benchmark::DoNotOptimize(prepared.pixels().constBits());
    }
}

void ShrunkGrayscale(benchmark::State& state) {
    const platform::Image& source = photoOf(state);
    for (auto _ : state) {
        const platform::Image prepared = ImageHelper::shrunkGrayscale(source, 800);
        benchmark::DoNotOptimize(prepared.pixels().constBits());
    }
}

void GrayCopy(benchmark::State& state) {
    const platform::Image& source = photoOf(state);
    for (auto _ : state) {
        const platform::Image gray = ImageHelper::convertToGrayscale(source);
        benchmark::DoNotOptimize(gray.pixels().constBits());
    }
}

void Shrink(benchmark::State& state) {
    // The gray copy is made once, outside the loop, so only the shrink to 800 is timed, to set
    // beside GrayCopy.
    const platform::Image gray = ImageHelper::convertToGrayscale(photoOf(state));
    for (auto _ : state) {
        const platform::Image shrunk = ImageHelper::scaleImage(gray, 800);
        benchmark::DoNotOptimize(shrunk.pixels().constBits());
    }
}

// The cost of merely copying the pixels, against which the conversions are read.
void PlainCopy(benchmark::State& state) {
    const platform::Image& source = photoOf(state);
    for (auto _ : state) {
        const QImage copy = source.pixels().copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}

// Registers each benchmark at two photo sizes, 2592 by 1936 and 4000 by 3000, reported in
// milliseconds.
void photoSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({2592, 1936})->Args({4000, 3000})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(GrayCopyAndShrink)->Apply(photoSizes);
BENCHMARK(ShrunkGrayscale)->Apply(photoSizes);
BENCHMARK(PlainCopy)->Apply(photoSizes);
BENCHMARK(GrayCopy)->Apply(photoSizes);
BENCHMARK(Shrink)->Apply(photoSizes);
