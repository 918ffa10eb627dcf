#include "LineStraightening.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>
#include <memory>
#include <random>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 200;
constexpr int kPaper = 200;
constexpr int kInk = 40;
constexpr int kInkBelow = 150;
// Lines of "words": bars 7 rows high every 18 rows, 30 columns long with 8-column gaps.
constexpr int kPitch = 18;

struct PixDeleter {
    void operator()(Pix* pix) const { pixDestroy(&pix); }
};
using PixPointer = std::unique_ptr<Pix, PixDeleter>;

// How far down a column's lines lie from where they would run level.
using Bend = std::function<double(int column)>;

// Lines of words on paper, each column moved down by `bend`; the last line stops halfway,
// as the last line of a list does.
PixPointer printedLines(const Bend& bend, int ink = kInk) {
    PixPointer picture(pixCreate(kWidth, kHeight, 8));
    pixSetAllArbitrary(picture.get(), kPaper);
    for (int x = 0; x < kWidth; ++x) {
        if (x % 38 >= 30)
            continue;
        const int down = static_cast<int>(std::lround(bend(x)));
        for (int line = 1; line * kPitch + 7 < kHeight - kPitch; ++line) {
            if (line * kPitch + 7 >= kHeight - 2 * kPitch && x > kWidth / 2)
                continue;
            for (int y = line * kPitch; y < line * kPitch + 7; ++y)
                if (y + down >= 0 && y + down < kHeight)
                    pixSetPixel(picture.get(), x, y + down, ink);
        }
    }
    return picture;
}

// The first ink row of a column, or -1.
int firstInk(Pix* picture, int column) {
    for (int y = 0; y < pixGetHeight(picture); ++y) {
        l_uint32 value = 0;
        pixGetPixel(picture, column, y, &value);
        if (static_cast<int>(value) < kInkBelow)
            return y;
    }
    return -1;
}

} // namespace

TEST(LineStraightening, BentLinesAreBroughtLevel) {
    struct Case {
        const char* pack;
        Bend bend;
    };
    const Case cases[] = {
        {"tilted 2 degrees", [](int x) { return x * std::tan(2 * M_PI / 180); }},
        {"tilted the other way", [](int x) { return (kWidth - x) * std::tan(1.5 * M_PI / 180); }},
        // A strip's lines then lie lower than its neighbour's by more than a third of the
        // distance between lines.
        {"tilted 6 degrees", [](int x) { return x * std::tan(6 * M_PI / 180); }},
        {"tilted 8 degrees the other way",
         [](int x) { return (kWidth - x) * std::tan(8 * M_PI / 180); }},
        {"curved pack, middle high",
         [](int x) { return 12.0 * std::pow((x - kWidth / 2.0) / (kWidth / 2.0), 2); }},
        {"curved and tilted",
         [](int x) { return 8.0 * std::pow((x - kWidth / 2.0) / (kWidth / 2.0), 2) + x * 0.02; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.pack);
        const PixPointer bent = printedLines(test.bend);
        const PixPointer level(LineStraightening::straightened(bent.get(), kPaper));
        ASSERT_NE(level, nullptr);
        // Every inked column of the first line now starts on the same row, give or take one.
        int lowest = kHeight;
        int highest = -1;
        for (int x = 0; x < kWidth; ++x) {
            if (x % 38 >= 30)
                continue;
            const int top = firstInk(level.get(), x);
            ASSERT_GE(top, 0) << x;
            lowest = std::min(lowest, top);
            highest = std::max(highest, top);
        }
        EXPECT_LE(highest - lowest, 2);
    }
}

// Low-contrast print on a noisy photo is hardly darker than the paper's grain, yet its lines
// must be followed as well as those of black print.
TEST(LineStraightening, FaintPrintOnNoisyPaperIsBroughtLevel) {
    const Bend bend = [](int x) { return x * std::tan(5 * M_PI / 180); };
    const PixPointer picture = printedLines(bend, kPaper - 25);
    std::mt19937 grain(7);
    std::uniform_int_distribution<int> noise(-20, 20);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            l_uint32 value = 0;
            pixGetPixel(picture.get(), x, y, &value);
            pixSetPixel(
                picture.get(), x, y,
                static_cast<l_uint32>(std::clamp(static_cast<int>(value) + noise(grain), 0, 255)));
        }
    const std::vector<double> shifts = LineStraightening::columnShifts(picture.get(), kPaper);
    ASSERT_EQ(shifts.size(), static_cast<std::size_t>(kWidth));
    for (int x = 0; x < kWidth; x += 19)
        EXPECT_NEAR(shifts[x] - shifts[0], bend(x) - bend(0), 2) << x;
}

TEST(LineStraightening, PicturesWithNothingToBringLevelAreLeftAlone) {
    EXPECT_TRUE(LineStraightening::columnShifts(printedLines([](int) { return 0.0; }).get(), kPaper)
                    .empty())
        << "level lines";
    EXPECT_TRUE(LineStraightening::columnShifts(
                    printedLines([](int x) { return x / 1000.0; }).get(), kPaper)
                    .empty())
        << "lines that fall less than a pixel";
    PixPointer blank(pixCreate(kWidth, kHeight, 8));
    pixSetAllArbitrary(blank.get(), kPaper);
    EXPECT_TRUE(LineStraightening::columnShifts(blank.get(), kPaper).empty()) << "no print";
    // One dark patch: ink, but no lines that repeat.
    pixRasterop(blank.get(), 100, 50, 200, 80, PIX_CLR, nullptr, 0, 0);
    EXPECT_TRUE(LineStraightening::columnShifts(blank.get(), kPaper).empty()) << "a patch";
    const PixPointer narrow(pixCreate(100, kHeight, 8));
    EXPECT_TRUE(LineStraightening::columnShifts(narrow.get(), kPaper).empty()) << "narrow";
    const PixPointer color(pixCreate(kWidth, kHeight, 32));
    EXPECT_TRUE(LineStraightening::columnShifts(color.get(), kPaper).empty()) << "not gray";
    EXPECT_EQ(LineStraightening::straightened(nullptr, kPaper), nullptr);
}
