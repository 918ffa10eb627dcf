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

using Profile = std::vector<double>;

// How much ink each row of each strip holds, less the strip's mean.
std::vector<Profile> inkProfiles(Pix* gray, int inkBelow, int stripWidth) {
    const int height = pixGetHeight(gray);
    const l_uint32* data = pixGetData(gray);
    const int wordsPerLine = pixGetWpl(gray);
    std::vector<Profile> profiles(kStrips, Profile(height, 0));
    for (int y = 0; y < height; ++y) {
        const l_uint32* line = data + static_cast<std::ptrdiff_t>(y) * wordsPerLine;
        for (int x = 0; x < stripWidth * kStrips; ++x)
            if (static_cast<int>(GET_DATA_BYTE(line, x)) < inkBelow)
                profiles[x / stripWidth][y] += 1;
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

// How far the lines of `right` lie below those of `left`, to a fraction of a row. No shift
// when nothing matches better than none (a strip without ink).
double stepBetween(const Profile& left, const Profile& right, int largest) {
    std::vector<double> scores(2 * largest + 1);
    int best = 0;
    for (int shift = -largest; shift <= largest; ++shift) {
        scores[shift + largest] = match(left, right, shift);
        if (scores[shift + largest] > scores[best + largest])
            best = shift;
    }
    if (best == -largest || best == largest)
        return best;
    // The top of a parabola through the best score and its two neighbours.
    const double before = scores[best + largest - 1];
    const double at = scores[best + largest];
    const double after = scores[best + largest + 1];
    const double curve = before - 2 * at + after;
    return curve < 0 ? best + 0.5 * (before - after) / curve : best;
}

} // namespace

std::vector<double> LineStraightening::columnShifts(Pix* gray, int inkBelow) {
    if (!gray || pixGetDepth(gray) != 8)
        return {};
    const int width = pixGetWidth(gray);
    const int height = pixGetHeight(gray);
    const int stripWidth = width / kStrips;
    if (stripWidth < kSmallestStrip || height < kLowestPicture)
        return {};
    const std::vector<Profile> profiles = inkProfiles(gray, inkBelow, stripWidth);
    const int pitch = linePitch(profiles);
    if (pitch == 0)
        return {};
    const int largestStep = std::max(1, pitch * kLargestStepShare / 100);
    // Where the lines stand in each strip, from the first strip's.
    std::vector<double> level(kStrips, 0);
    for (int strip = 1; strip < kStrips; ++strip)
        level[strip] =
            level[strip - 1] + stepBetween(profiles[strip - 1], profiles[strip], largestStep);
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

Pix* LineStraightening::straightened(Pix* gray, int inkBelow, int paper) {
    const std::vector<double> shifts = columnShifts(gray, inkBelow);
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
