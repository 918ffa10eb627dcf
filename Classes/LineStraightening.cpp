#include "LineStraightening.h"

#include <algorithm>
#include <cmath>
#include <leptonica/allheaders.h>
#include <numeric>

namespace {

// Upright strips the picture is cut into; fewer follow a bend less closely, more hold too
// little print each to match.
constexpr int kStrips = 8;
// The narrowest strip and the lowest picture worth matching.
constexpr int kSmallestStrip = 20;
constexpr int kLowestPicture = 20;
// Neighbouring strips are matched within this share of the distance between lines (%).
constexpr int kLargestStepShare = 35;
// The shortest distance between lines looked for, in pixels.
constexpr int kShortestPitch = 3;
// The overall slope of the lines is looked for in narrow upright bands (as many as this, no
// narrower than that), up to this steep (rows per column, about 11 degrees), in steps of
// this much. A band's step along the steepest slope stays far short of the distance between
// lines, or lines would match the next ones.
constexpr int kBands = 32;
constexpr int kNarrowestBand = 4;
constexpr double kSteepest = 0.2;
constexpr double kSlopeStep = 0.005;

using Profile = std::vector<double>;

// How much ink each row of each of `count` strips holds, less the strip's mean: how much
// darker than paper its pixels are, so that faint print on noisy paper (no darker than a
// fixed ink level would need) still marks its rows.
std::vector<Profile> inkProfiles(Pix* gray, int paper, int count, int stripWidth) {
    const int height = pixGetHeight(gray);
    const l_uint32* data = pixGetData(gray);
    const int wordsPerLine = pixGetWpl(gray);
    std::vector<Profile> profiles(count, Profile(height, 0));
    for (int y = 0; y < height; ++y) {
        const l_uint32* line = data + static_cast<std::ptrdiff_t>(y) * wordsPerLine;
        for (int x = 0; x < stripWidth * count; ++x)
            profiles[x / stripWidth][y] +=
                std::max(0, paper - static_cast<int>(GET_DATA_BYTE(line, x)));
    }
    for (Profile& profile : profiles) {
        const double mean = std::accumulate(profile.begin(), profile.end(), 0.0) / height;
        for (double& value : profile)
            value -= mean;
    }
    return profiles;
}

// How well `lower` matches `upper` moved down by `shift` rows.
double match(const Profile& upper, const Profile& lower, int shift) {
    const int height = static_cast<int>(upper.size());
    double sum = 0;
    for (int y = std::max(0, -shift); y < height && y + shift < height; ++y)
        sum += upper[y] * lower[y + shift];
    return sum;
}

// The distance between lines: the first lag at which the rows of ink repeat. 0 when they
// do not.
int linePitch(const std::vector<Profile>& profiles) {
    const int height = static_cast<int>(profiles.front().size());
    std::vector<double> repeat(height / 2, 0);
    for (int lag = 0; lag < height / 2; ++lag)
        for (const Profile& profile : profiles)
            repeat[lag] += match(profile, profile, lag);
    for (int lag = kShortestPitch; lag + 1 < height / 2; ++lag)
        if (repeat[lag] > 0 && repeat[lag] > repeat[lag - 1] && repeat[lag] >= repeat[lag + 1])
            return lag;
    return 0;
}

// The bands' rows of ink summed across the picture, each band moved up by `slope` (rows down
// per column) from the middle of the picture.
Profile summedAlong(const std::vector<Profile>& bands, int bandWidth, double slope) {
    const int height = static_cast<int>(bands.front().size());
    const int count = static_cast<int>(bands.size());
    Profile sum(height, 0);
    for (int band = 0; band < count; ++band) {
        const int down =
            static_cast<int>(std::lround(slope * bandWidth * (band - 0.5 * (count - 1))));
        for (int y = std::max(0, -down); y < height && y + down < height; ++y)
            sum[y] += bands[band][y + down];
    }
    return sum;
}

// The slope at which the bands' rows of ink, summed along it, stand out most sharply: lines
// summed along their own run keep their ink in few rows, summed across it they smear.
double overallSlope(const std::vector<Profile>& bands, int bandWidth) {
    const int steps = static_cast<int>(std::lround(kSteepest / kSlopeStep));
    double bestSlope = 0;
    double bestSharpness = 0;
    for (int step = -steps; step <= steps; ++step) {
        const double slope = step * kSlopeStep;
        double sharpness = 0;
        for (double value : summedAlong(bands, bandWidth, slope))
            sharpness += value * value;
        // Level wins a tie.
        if (sharpness > bestSharpness ||
            (sharpness == bestSharpness && std::abs(slope) < std::abs(bestSlope))) {
            bestSharpness = sharpness;
            bestSlope = slope;
        }
    }
    return bestSlope;
}

// How far the lines of `right` lie below those of `left`, to a fraction of a row, looked for
// within `largest` rows of `expected`. The expected step when nothing matches better (a
// strip without ink).
double stepBetween(const Profile& left, const Profile& right, int expected, int largest) {
    std::vector<double> scores(2 * largest + 1);
    int best = 0;
    for (int offset = -largest; offset <= largest; ++offset) {
        scores[offset + largest] = match(left, right, expected + offset);
        if (scores[offset + largest] > scores[best + largest])
            best = offset;
    }
    if (best == -largest || best == largest)
        return expected + best;
    // The top of a parabola through the best score and its two neighbours.
    const double before = scores[best + largest - 1];
    const double at = scores[best + largest];
    const double after = scores[best + largest + 1];
    const double curve = before - 2 * at + after;
    return expected + (curve < 0 ? best + 0.5 * (before - after) / curve : best);
}

} // namespace

std::vector<double> LineStraightening::columnShifts(Pix* gray, int paper) {
    if (!gray || pixGetDepth(gray) != 8)
        return {};
    const int width = pixGetWidth(gray);
    const int height = pixGetHeight(gray);
    const int stripWidth = width / kStrips;
    if (stripWidth < kSmallestStrip || height < kLowestPicture)
        return {};
    // Tilted lines smear each strip's rows of ink into one another, so the distance between
    // lines is measured along their overall slope. Strips are then matched around the step
    // of that slope: steep lines step down from strip to strip by more than neighbours may
    // be matched within.
    const int bandWidth = std::max(kNarrowestBand, width / kBands);
    const std::vector<Profile> bands = inkProfiles(gray, paper, width / bandWidth, bandWidth);
    const double slope = overallSlope(bands, bandWidth);
    const int pitch = linePitch({summedAlong(bands, bandWidth, slope)});
    if (pitch == 0)
        return {};
    const std::vector<Profile> profiles = inkProfiles(gray, paper, kStrips, stripWidth);
    const int expected = static_cast<int>(std::lround(slope * stripWidth));
    const int largestStep = std::max(1, pitch * kLargestStepShare / 100);
    // Where the lines stand in each strip, from the first strip's.
    std::vector<double> level(kStrips, 0);
    for (int strip = 1; strip < kStrips; ++strip)
        level[strip] = level[strip - 1] +
                       stepBetween(profiles[strip - 1], profiles[strip], expected, largestStep);
    const auto [lowest, highest] = std::minmax_element(level.begin(), level.end());
    if (*highest - *lowest < 1)
        return {};
    const double middle = std::accumulate(level.begin(), level.end(), 0.0) / kStrips;
    // Between strip middles the level runs straight; beyond the outer ones it runs on.
    std::vector<double> shifts(width);
    for (int x = 0; x < width; ++x) {
        const double along = (x + 0.5) / stripWidth - 0.5;
        const int strip = std::clamp(static_cast<int>(std::floor(along)), 0, kStrips - 2);
        const double part = along - strip;
        shifts[x] = level[strip] * (1 - part) + level[strip + 1] * part - middle;
    }
    return shifts;
}

Pix* LineStraightening::straightened(Pix* gray, int paper) {
    const std::vector<double> shifts = columnShifts(gray, paper);
    if (shifts.empty())
        return nullptr;
    const int width = pixGetWidth(gray);
    const int height = pixGetHeight(gray);
    Pix* level = pixCreate(width, height, 8);
    if (!level)
        return nullptr;
    const l_uint32* from = pixGetData(gray);
    const int fromWords = pixGetWpl(gray);
    l_uint32* to = pixGetData(level);
    const int toWords = pixGetWpl(level);
    const auto at = [&](int y, int x) {
        return y < 0 || y >= height ? paper
                                    : static_cast<int>(GET_DATA_BYTE(
                                          from + static_cast<std::ptrdiff_t>(y) * fromWords, x));
    };
    // The column's lines lie `shift` rows lower than level, so row y is read there.
    std::vector<int> whole(width);
    std::vector<double> part(width);
    for (int x = 0; x < width; ++x) {
        whole[x] = static_cast<int>(std::floor(shifts[x]));
        part[x] = shifts[x] - whole[x];
    }
    for (int y = 0; y < height; ++y) {
        l_uint32* line = to + static_cast<std::ptrdiff_t>(y) * toWords;
        for (int x = 0; x < width; ++x) {
            const int above = y + whole[x];
            const double value = at(above, x) * (1 - part[x]) + at(above + 1, x) * part[x];
            SET_DATA_BYTE(line, x, static_cast<int>(std::lround(value)));
        }
    }
    return level;
}
