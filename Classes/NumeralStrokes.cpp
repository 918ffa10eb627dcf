#include "NumeralStrokes.h"

#include "NumberWordReading.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Print whose ink and paper lie closer than this many levels is too faint to count strokes on.
constexpr int kLeastContrast = 24;
// An upright stroke (an i, an I or a one) is at most this many hundredths of the digits' height
// wide; digits other than one are wider.
constexpr int kWidestStroke = 42;
// A capital I or a one of a serif face, serifs or foot included, is at most this many
// hundredths of the digits' height wide, its stem at most `kWidestStem`, and the stem's left
// edge wanders no more than `kStemDrift` (plus a pixel) across the middle of its height.
constexpr int kWidestSerifedStroke = 70;
constexpr int kWidestStem = 33;
constexpr int kStemDrift = 10;
// A gap between two stretches of ink this many hundredths of the digits' height wide or wider is
// a space between words.
constexpr int kNarrowestSpace = 40;
// Characters of full height shorter than this many pixels are too small to tell a stroke from
// the gaps beside it.
constexpr int kLeastHeight = 10;

// One connected stretch of ink: its bounding rectangle (edges included) and its pixels; or
// one of several upright strokes found within such a stretch (`withinPart`, no pixels counted).
struct Part {
    int left;
    int top;
    int right;
    int bottom;
    int pixels;
    bool withinPart = false;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// The darkest and brightest twentieth of the word's levels: its ink and its paper.
std::pair<int, int> inkAndPaper(const unsigned char* gray, int width, int height,
                                int bytesPerLine) {
    std::array<int, 256> counts{};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ++counts[gray[y * bytesPerLine + x]];
    const int twentieth = width * height / 20;
    int ink = 0;
    for (int seen = 0; ink < 255 && (seen += counts[ink]) <= twentieth;)
        ++ink;
    int paper = 255;
    for (int seen = 0; paper > 0 && (seen += counts[paper]) <= twentieth;)
        --paper;
    return {ink, paper};
}

// The stretches of ink, eight neighbours apart at most.
std::vector<Part> inkParts(const std::vector<bool>& ink, int width, int height) {
    std::vector<Part> parts;
    std::vector<bool> seen(ink.size());
    std::vector<int> pending;
    for (int start = 0; start < width * height; ++start) {
        if (!ink[start] || seen[start])
            continue;
        Part part{start % width, start / width, start % width, start / width, 0};
        seen[start] = true;
        pending.push_back(start);
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            const int x = at % width;
            const int y = at / width;
            part.left = std::min(part.left, x);
            part.right = std::max(part.right, x);
            part.top = std::min(part.top, y);
            part.bottom = std::max(part.bottom, y);
            ++part.pixels;
            for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx) {
                    const int next = ny * width + nx;
                    if (ink[next] && !seen[next]) {
                        seen[next] = true;
                        pending.push_back(next);
                    }
                }
        }
        parts.push_back(part);
    }
    return parts;
}

int median(std::vector<int> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Upright strokes side by side within a part that blur or their feet have run together: runs of
// columns mostly ink across the middle of the small letters' height (below the dots, above any
// foot), each as narrow as a stroke and no further from the next than the narrower is wide, as
// the i's of a numeral stand. None when the part is not such a row: the two sides of a zero
// stand further apart.
std::vector<Part> strokesAcross(const Part& part, const std::vector<bool>& ink, int width, int line,
                                int fullHeight) {
    const int from = std::max(part.top, line - fullHeight / 2);
    const int to = std::min(part.bottom, line - fullHeight / 5);
    std::vector<Part> runs;
    if (to <= from)
        return runs;
    for (int x = part.left; x <= part.right; ++x) {
        int dark = 0;
        for (int y = from; y <= to; ++y)
            dark += ink[y * width + x] ? 1 : 0;
        if (2 * dark <= to - from + 1)
            continue;
        if (!runs.empty() && runs.back().right == x - 1)
            runs.back().right = x;
        else
            runs.push_back(Part{x, part.top, x, part.bottom, 0, true});
    }
    for (std::size_t at = 0; at < runs.size(); ++at) {
        if (runs[at].width() * 100 > kWidestStroke * fullHeight)
            return {};
        if (at > 0 && runs[at].left - runs[at - 1].right - 1 >
                          std::min(runs[at].width(), runs[at - 1].width()))
            return {};
    }
    return runs.size() >= 2 ? runs : std::vector<Part>{};
}

// The leftmost and rightmost ink of `part` in row `y`; left past right where there is none.
std::pair<int, int> inkEnds(const Part& part, const std::vector<bool>& ink, int width, int y) {
    int left = part.right + 1;
    int right = part.left - 1;
    for (int x = part.left; x <= part.right; ++x)
        if (ink[y * width + x]) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    return {left, right};
}

// Whether `part` closes round paper, as a nought or an eight does: paper within its rectangle
// that no path of paper leads out of.
bool enclosesPaper(const Part& part, const std::vector<bool>& ink, int width) {
    const int height = static_cast<int>(ink.size()) / width;
    const int left = std::max(0, part.left - 1);
    const int right = std::min(width - 1, part.right + 1);
    const int top = std::max(0, part.top - 1);
    const int bottom = std::min(height - 1, part.bottom + 1);
    const int across = right - left + 1;
    std::vector<bool> reached(static_cast<std::size_t>(across) * (bottom - top + 1));
    std::vector<std::pair<int, int>> pending;
    const auto reach = [&](int x, int y) {
        const std::size_t at = static_cast<std::size_t>(y - top) * across + (x - left);
        if (!ink[y * width + x] && !reached[at]) {
            reached[at] = true;
            pending.emplace_back(x, y);
        }
    };
    for (int x = left; x <= right; ++x) {
        reach(x, top);
        reach(x, bottom);
    }
    for (int y = top; y <= bottom; ++y) {
        reach(left, y);
        reach(right, y);
    }
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        if (x > left)
            reach(x - 1, y);
        if (x < right)
            reach(x + 1, y);
        if (y > top)
            reach(x, y - 1);
        if (y < bottom)
            reach(x, y + 1);
    }
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (!ink[y * width + x] &&
                !reached[static_cast<std::size_t>(y - top) * across + (x - left)])
                return true;
    return false;
}

// Whether `strokes` found across a part as tall as the digits are i's whose dots blur has joined
// to them: strokes alike in width (the widest at most half as wide again as the narrowest)
// that reach to the part's sides and go on straight up to its top, each its dot's column, with
// paper between them from top to foot but for a bridge of blur, and no paper closed in. A digit's
// curves and diagonals leave ink beside its stem or lean away from it above the middle, and a
// nought closes over and under its sides.
bool standLikeIs(const Part& part, const std::vector<Part>& strokes, const std::vector<bool>& ink,
                 int width, int line, int fullHeight) {
    const auto [narrowest, widest] =
        std::minmax_element(strokes.begin(), strokes.end(),
                            [](const Part& a, const Part& b) { return a.width() < b.width(); });
    const int slack = std::max(1, fullHeight / 12);
    if (widest->width() * 2 > narrowest->width() * 3 || strokes.front().left - part.left > slack ||
        part.right - strokes.back().right > slack || enclosesPaper(part, ink, width))
        return false;
    // The dots stand over the stems: the ink of the part's top row reaches out as far as the
    // strokes do across the middle, where a round digit's sides curve in.
    const auto [topLeft, topRight] = inkEnds(part, ink, width, part.top);
    const int edgeSlack = std::max(1, fullHeight / 16);
    if (topLeft - strokes.front().left > edgeSlack || strokes.back().right - topRight > edgeSlack)
        return false;
    const auto inkRows = [&](int x, int from, int to) {
        int dark = 0;
        for (int y = from; y <= to; ++y)
            dark += ink[y * width + x] ? 1 : 0;
        return dark;
    };
    const int upper = line - fullHeight / 2;
    for (std::size_t at = 0; at < strokes.size(); ++at) {
        const Part& stroke = strokes[at];
        if (2 * inkRows((stroke.left + stroke.right) / 2, part.top, upper - 1) < upper - part.top)
            return false;
        if (at == 0)
            continue;
        int leastBetween = part.height();
        for (int x = strokes[at - 1].right + 1; x < stroke.left; ++x)
            leastBetween = std::min(leastBetween, inkRows(x, part.top, part.bottom));
        if (leastBetween * 5 > part.height())
            return false;
    }
    return true;
}

// The middle of `part`'s stem: the median leftmost and rightmost ink of its rows from `from` to
// `to` hundredths of its height that hold any; nullopt where none does.
std::optional<std::pair<int, int>> stem(const Part& part, const std::vector<bool>& ink, int width,
                                        int from, int to) {
    std::vector<int> lefts;
    std::vector<int> rights;
    for (int y = part.top + part.height() * from / 100; y <= part.top + part.height() * to / 100;
         ++y) {
        const auto [left, right] = inkEnds(part, ink, width, y);
        if (left <= right) {
            lefts.push_back(left);
            rights.push_back(right);
        }
    }
    if (lefts.empty())
        return std::nullopt;
    return std::pair<int, int>{median(lefts), median(rights)};
}

// How far the ink of `part`'s rows `from` to `to` reaches out to the left of `left` and to the
// right of `right`.
std::pair<int, int> reachOut(const Part& part, const std::vector<bool>& ink, int width, int from,
                             int to, int left, int right) {
    int leftmost = part.right;
    int rightmost = part.left;
    for (int y = from; y <= to; ++y) {
        const auto [rowLeft, rowRight] = inkEnds(part, ink, width, y);
        leftmost = std::min(leftmost, rowLeft);
        rightmost = std::max(rightmost, rowRight);
    }
    return {left - leftmost, rightmost - right};
}

// Whether an upright stroke as tall as the digits is a one, told from a capital I by its top: a
// capital I is a plain bar, or has serifs reaching out on both sides; a one's flag reaches out
// to the left alone. Blur rounds a small one's flag and foot into the look of serifs, but they
// reach out less than an I's.
bool isOne(const Part& stroke, const std::vector<bool>& ink, int width, int fullHeight) {
    const std::optional<std::pair<int, int>> middle = stem(stroke, ink, width, 35, 65);
    if (!middle)
        return true;
    const auto [leftReach, rightReach] =
        reachOut(stroke, ink, width, stroke.top, stroke.top + std::max(1, stroke.height() / 5),
                 middle->first, middle->second);
    const bool plainBar = leftReach <= 1 && rightReach <= 1;
    const bool serifs = rightReach >= leftReach - 1 && rightReach * 100 >= 7 * fullHeight;
    return !plainBar && !serifs;
}

// Whether a part too wide for a plain stroke is a capital I of a serif face: as tall as the
// digits, across the middle of its height every row's ink as narrow as a stroke and in one
// place, and serifs reaching out on both sides at its top and at its foot. A one has its flag
// on the left alone; a digit's curves and diagonals move from row to row, and a nought's two
// sides stand apart.
bool isSerifedCapitalI(const Part& part, const std::vector<bool>& ink, int width, int fullHeight) {
    if (part.width() * 100 > kWidestSerifedStroke * fullHeight ||
        part.height() * 100 < 90 * fullHeight)
        return false;
    std::vector<int> lefts;
    std::vector<int> rights;
    for (int y = part.top + part.height() * 30 / 100; y <= part.top + part.height() * 70 / 100;
         ++y) {
        const auto [left, right] = inkEnds(part, ink, width, y);
        if (left > right || (right - left + 1) * 100 > kWidestStem * fullHeight)
            return false;
        lefts.push_back(left);
        rights.push_back(right);
    }
    if (lefts.empty())
        return false;
    const auto [lowest, highest] = std::minmax_element(lefts.begin(), lefts.end());
    if ((*highest - *lowest) * 100 > kStemDrift * fullHeight + 100)
        return false;
    const int stemLeft = median(lefts);
    const int stemRight = median(rights);
    const int serif = std::max(2, fullHeight * 9 / 100);
    const int band = std::max(1, part.height() * 15 / 100);
    const auto serifsBothSides = [&](int from, int to) {
        const auto [left, right] = reachOut(part, ink, width, from, to, stemLeft, stemRight);
        return left >= serif && right >= serif;
    };
    return serifsBothSides(part.top, part.top + band - 1) &&
           serifsBothSides(part.bottom - band + 1, part.bottom);
}

// Whether an upright part as tall as the digits is one side of a round digit (a serif 0, 3, 6
// or 8) whose thin top and foot fell under the threshold: its ink at the top and at the foot
// reaches out from its middle to one side, the same side at both ends, and not to the other:
// there the side's curve stands in from its middle. An i's foot and a capital I's serifs reach
// out on both sides, if only a pixel on one, and a one's flag at its top alone.
bool isRoundSide(const Part& part, const std::vector<bool>& ink, int width, int fullHeight) {
    const std::optional<std::pair<int, int>> middle = stem(part, ink, width, 40, 60);
    if (!middle)
        return false;
    const int band = std::max(1, part.height() * 15 / 100);
    const auto [topLeft, topRight] =
        reachOut(part, ink, width, part.top, part.top + band - 1, middle->first, middle->second);
    const auto [footLeft, footRight] = reachOut(part, ink, width, part.bottom - band + 1,
                                                part.bottom, middle->first, middle->second);
    const int curve = std::max(2, fullHeight * 9 / 100);
    const bool opensRight =
        topRight >= curve && footRight >= curve && topLeft <= 0 && footLeft <= 0;
    const bool opensLeft = topLeft >= curve && footLeft >= curve && topRight <= 0 && footRight <= 0;
    return opensRight || opensLeft;
}

// The punctuation marks from `at` to the end of the word, as stretches of ink.
int marksFrom(const std::string& word, std::size_t at) {
    int marks = 0;
    for (; at < word.size(); ++at)
        marks += word[at] == ':' || word[at] == ';' ? 2 : 1;
    return marks;
}

// i's read as the ones that end the digits: "E3351," for a printed "E335I,", "(4501)" for
// "(450ii)". Ones with their flags stay ones; a capital I, or short strokes standing where the
// ones were read, are i's, when the digits left make an additive number's three or four.
std::string withIsReadAsOnes(const std::string& word, std::size_t firstI, std::size_t end,
                             std::size_t digits, std::size_t ones,
                             const std::function<int(int, int)>& countIs) {
    if (ones == 0 || digits < 4 || digits > 5)
        return word;
    // Four digits from 1100 to 1599 may be one of the four-digit additives (E1201, E1421,
    // E1451), whose last one blur can strip of its flag: they are left as read, as is E1001.
    const std::string_view read(word.data() + firstI - digits, digits);
    if (digits == 4 && ((read >= "1100" && read < "1600") || read == "1001"))
        return word;
    const int counted = countIs(marksFrom(word, end), static_cast<int>(ones));
    if (counted < 1 || counted > 3)
        return word;
    const std::size_t replaced = std::min(static_cast<std::size_t>(counted), ones);
    if (digits - replaced < 3 || digits - replaced > 4)
        return word;
    return word.substr(0, firstI - replaced) + std::string(static_cast<std::size_t>(counted), 'i') +
           word.substr(end);
}

// Where the first run of digits in `text` begins and where it ends; npos for both where there
// is none.
std::pair<std::size_t, std::size_t> firstDigits(const std::string& text) {
    const std::size_t first = text.find_first_of("0123456789");
    if (first == std::string::npos)
        return {std::string::npos, std::string::npos};
    std::size_t end = first;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    return {first, end};
}

// The i's (small or capital) that the engine read after a word's first digits before a '!'
// and a stroke, as it reads a serif i parted at its neck ("E262!1,", "E262i!1,") or a capital
// I parted by grain ("(450I!1)," for (450II),); -1 where the reading goes on otherwise.
int isBeforeMarkAndStroke(const std::string& asRead) {
    std::size_t at = firstDigits(asRead).second;
    if (at == std::string::npos)
        return -1;
    const std::size_t firstI = at;
    while (at < asRead.size() && (asRead[at] == 'i' || asRead[at] == 'I'))
        ++at;
    if (at + 1 >= asRead.size() || asRead[at] != '!' || !std::strchr("1Il|", asRead[at + 1]))
        return -1;
    return static_cast<int>(at - firstI);
}

// Whether the engine read a capital I of a numeral as a one and an I after a number's
// `digits`: "504I1," or "E420I1." for a printed "504I," or "E420I.", the one run into the
// digits in "E5041I," for "E504I,". A small i beside a one is left alone ("E440i1," for
// E440ii): at small sizes the count runs such i's together.
bool capitalIReadTwice(const std::string& asRead, std::size_t digits) {
    const auto [first, end] = firstDigits(asRead);
    if (first == std::string::npos || end - first < digits)
        return false;
    const std::string strokes = asRead.substr(first + digits);
    return strokes.find("1I") != std::string::npos || strokes.find("I1") != std::string::npos;
}

} // namespace

namespace {

// A printed word on its picture: the picture in ink and paper, the word's stretches of ink from
// right to left, the height of its digits and capitals and the line they stand on.
struct WordInk {
    std::vector<bool> ink;
    std::vector<Part> word;
    int full = 0;
    int line = 0;
    int inkLevel = 0;
    int paperLevel = 0;

    // A dot standing apart above the small letters' height: an i's or a j's.
    bool isDot(const Part& part) const {
        return part.height() * 10 < 3 * full && part.bottom < line - full * 55 / 100;
    }
};

// The word's ink on `gray`, or nullopt where the print is too small or too faint to tell.
// Beyond `wordWidth` (the engine's rectangle) the word ends at the first gap as wide as a
// space; what follows it on the line is left out. Specks of grain count for nothing.
std::optional<WordInk> wordInk(const unsigned char* gray, int width, int height, int bytesPerLine,
                               int wordWidth) {
    if (!gray || width < 4 || height < kLeastHeight)
        return std::nullopt;
    const auto [inkLevel, paperLevel] = inkAndPaper(gray, width, height, bytesPerLine);
    if (paperLevel - inkLevel < kLeastContrast)
        return std::nullopt;
    const int threshold = (inkLevel + paperLevel) / 2;
    WordInk read;
    read.inkLevel = inkLevel;
    read.paperLevel = paperLevel;
    read.ink.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            read.ink[y * width + x] = gray[y * bytesPerLine + x] < threshold;
    std::vector<Part> parts = inkParts(read.ink, width, height);
    if (parts.empty())
        return std::nullopt;

    // The height of the digits and capitals, and the line they stand on, from the parts nearly
    // as tall as the tallest (which may be a bracket, reaching above and below them): the height
    // that most of their width stands at, so that digits run together into one part still
    // outweigh the narrow brackets around them.
    int tallest = 0;
    for (const Part& part : parts)
        tallest = std::max(tallest, part.height());
    std::vector<std::pair<int, int>> tallHeights; // height, width
    int tallWidth = 0;
    for (const Part& part : parts)
        if (10 * part.height() >= 6 * tallest) {
            tallHeights.emplace_back(part.height(), part.width());
            tallWidth += part.width();
        }
    std::sort(tallHeights.begin(), tallHeights.end());
    for (int widthSoFar = 0; const auto& [tallHeight, tallPartWidth] : tallHeights) {
        read.full = tallHeight;
        if ((widthSoFar += tallPartWidth) * 2 >= tallWidth)
            break;
    }
    if (read.full < kLeastHeight)
        return std::nullopt;
    std::vector<int> bottoms;
    for (const Part& part : parts)
        if (std::abs(part.height() - read.full) * 100 <= 15 * read.full)
            bottoms.push_back(part.bottom);
    if (bottoms.empty())
        return std::nullopt;
    read.line = median(bottoms);

    const int speck = std::max(2, read.full * read.full / 150);
    std::sort(parts.begin(), parts.end(),
              [](const Part& a, const Part& b) { return a.left < b.left; });
    int reach = 0;
    for (const Part& part : parts) {
        if (part.pixels < speck)
            continue;
        if (part.left > wordWidth && (part.left - reach) * 100 > kNarrowestSpace * read.full)
            break;
        read.word.push_back(part);
        reach = std::max(reach, part.right);
    }
    std::sort(read.word.begin(), read.word.end(),
              [](const Part& a, const Part& b) { return a.right > b.right; });
    return read;
}

// Whether a stroke that begins at the small letters' height has a dot over it too faint or too
// small to stand as a part of its own: over the stroke, a row as light as the paper, then above
// it ink a good part as dark as the print's.
bool hasFaintDotAbove(const unsigned char* gray, int bytesPerLine, const WordInk& read,
                      const Part& stroke) {
    if (stroke.top <= read.line - read.full * 85 / 100)
        return false;
    const int contrast = read.paperLevel - read.inkLevel;
    bool gap = false;
    for (int y = stroke.top - 1; y >= 0; --y) {
        int darkest = 255;
        for (int x = stroke.left; x <= stroke.right; ++x)
            darkest = std::min(darkest, static_cast<int>(gray[y * bytesPerLine + x]));
        if (darkest >= read.paperLevel - contrast / 4)
            gap = true;
        else if (gap && darkest <= read.paperLevel - contrast * 2 / 5)
            return true;
    }
    return false;
}

} // namespace

bool NumeralStrokes::endsDotted(const unsigned char* gray, int width, int height, int bytesPerLine,
                                int wordWidth, int marksAfter) {
    const std::optional<WordInk> read = wordInk(gray, width, height, bytesPerLine, wordWidth);
    if (!read)
        return false;
    int marksLeft = marksAfter;
    for (const Part& part : read->word) {
        if (read->isDot(part))
            continue;
        if (marksLeft-- > 0)
            continue;
        return std::any_of(read->word.begin(), read->word.end(),
                           [&](const Part& dot) {
                               return read->isDot(dot) && dot.right >= part.left &&
                                      dot.left <= part.right;
                           }) ||
               hasFaintDotAbove(gray, bytesPerLine, *read, part);
    }
    return false;
}

int NumeralStrokes::trailingIs(const unsigned char* gray, int width, int height, int bytesPerLine,
                               int wordWidth, int marksAfter, int onesBefore, bool endsLowRead) {
    const std::optional<WordInk> read = wordInk(gray, width, height, bytesPerLine, wordWidth);
    if (!read)
        return 0;
    const std::vector<bool>& ink = read->ink;
    const std::vector<Part>& word = read->word;
    const int full = read->full;
    const int line = read->line;
    const int lineSlack = std::max(1, full * 12 / 100);

    // A piece of a broken character has another piece above or below it.
    const auto standsAlone = [&](const Part& part) {
        return std::none_of(word.begin(), word.end(), [&](const Part& other) {
            return &other != &part && !read->isDot(other) && other.left <= part.right &&
                   other.right >= part.left;
        });
    };
    // From the right: the punctuation, then the strokes, up to the first wider character.
    // Dots standing apart are passed over; a dot that blur has joined to its stem makes it as
    // tall as a one.
    // A comma or a full stop: low and small, alone in its column.
    const auto isLowMark = [&](const Part& part) {
        return part.height() * 2 < full && part.top * 2 > 2 * line - full && standsAlone(part);
    };
    std::vector<Part> strokes; // right to left
    int marksLeft = marksAfter;
    bool lastPart = true;
    for (const Part& part : word) {
        if (read->isDot(part))
            continue;
        // Where the word as read ends otherwise ("(332i)" for a printed "(332i),"), a comma or
        // full stop at its end is one the engine left out of it.
        const bool unreadMark = lastPart && !endsLowRead && isLowMark(part);
        lastPart = false;
        if (unreadMark)
            continue;
        if (marksLeft > 0) {
            --marksLeft;
            continue;
        }
        const bool standsOnLine = std::abs(part.bottom - line) <= lineSlack;
        const bool upright =
            part.height() * 2 >= full && part.top >= line - full * 115 / 100 && standsAlone(part);
        const bool narrow = part.width() * 100 <= kWidestStroke * full;
        // A round digit's side, where its thin top and foot were lost, ends the numeral.
        if (standsOnLine && upright && narrow && part.height() * 100 >= 90 * full &&
            isRoundSide(part, ink, width, full))
            break;
        if (standsOnLine && upright && (narrow || isSerifedCapitalI(part, ink, width, full))) {
            strokes.push_back(part);
            continue;
        }
        if (standsOnLine && upright && part.width() * 100 <= 90 * full) {
            // Small i's run together at their feet or by blur; where blur has joined their dots
            // to them too, the part stands as tall as the digits (see standLikeIs).
            const std::vector<Part> across = strokesAcross(part, ink, width, line, full);
            if (across.empty() || (part.height() * 100 > 85 * full &&
                                   !standLikeIs(part, across, ink, width, line, full)))
                break;
            strokes.insert(strokes.end(), across.rbegin(), across.rend());
            continue;
        }
        break;
    }

    // Ones at the end of the digits: a one with a foot is wider than a stroke and was not
    // taken. One with only its flag is taken; it is as tall as the digits, where small i's are
    // shorter, and wider than the i's after it. Where the i's are as tall (their dots joined by
    // blur) and as wide, the leftmost stroke is taken for the one. Strokes found within one
    // part are i's run together, not a one. A serif one whose flag blur has spread to both
    // sides looks like a capital I, but no capital stands before small i's.
    int is = static_cast<int>(strokes.size());
    for (int one = 0; one < onesBefore && is > 0; ++one) {
        const Part& leftmost = strokes[is - 1];
        int widest = 0;
        int tallest = 0;
        for (int other = 0; other < is - 1; ++other) {
            widest = std::max(widest, strokes[other].width());
            tallest = std::max(tallest, strokes[other].height());
        }
        const bool smallIsBeside = is > 1 && tallest * 100 <= 85 * full;
        if (leftmost.withinPart || leftmost.height() * 100 <= 85 * full ||
            (!smallIsBeside && leftmost.width() * 100 > kWidestStroke * full &&
             isSerifedCapitalI(leftmost, ink, width, full)))
            break;
        const bool flagged = leftmost.width() * 10 >= widest * 13;
        const bool taller = leftmost.height() * 100 >= tallest * 115;
        if (smallIsBeside && !flagged && !taller)
            break;
        // A stroke alone after the digits may be a capital I.
        if (is == 1 && !isOne(leftmost, ink, width, full))
            break;
        --is;
    }
    return is;
}

namespace {

// The digits that end right before `at` in `word`, and the ones among the last of them.
struct DigitsBefore {
    std::size_t digits = 0;
    std::size_t ones = 0;
};

DigitsBefore digitsBefore(const std::string& word, std::size_t at) {
    DigitsBefore before;
    while (before.digits < at &&
           std::isdigit(static_cast<unsigned char>(word[at - 1 - before.digits])))
        ++before.digits;
    while (before.ones < before.digits && word[at - 1 - before.ones] == '1')
        ++before.ones;
    return before;
}

} // namespace

std::string NumeralStrokes::withIsCounted(const std::string& word, int openBrackets,
                                          const std::function<int(int, int)>& countIs,
                                          const std::string& asRead) {
    std::size_t end = word.size();
    while (end > 0 && !std::isalnum(static_cast<unsigned char>(word[end - 1])))
        --end;
    // Four or more upright strokes read as capital I's and l's after a number's digits
    // ("339IlIl," for a printed "339III,"): no numeral has so many, so the engine read a stroke
    // twice; the picture counts them.
    std::size_t strokesStart = end;
    while (strokesStart > 0 && (word[strokesStart - 1] == 'I' || word[strokesStart - 1] == 'l'))
        --strokesStart;
    if (end - strokesStart >= 4) {
        const DigitsBefore before = digitsBefore(word, strokesStart);
        const int onPicture = before.digits >= 3 && before.digits <= 4
                                  ? countIs(marksFrom(word, end), static_cast<int>(before.ones))
                                  : 0;
        if (onPicture >= 1 && onPicture <= 3)
            return word.substr(0, strokesStart) +
                   std::string(static_cast<std::size_t>(onPicture), 'i') + word.substr(end);
        return word;
    }
    // A last stroke read as an l or a capital I after the i's ("E452iil,"), or the last two
    // run together at their feet and read as a u ("450iu,"), or at their dots as an n
    // ("€-452in,"); or the first two read as a u before the last ("E-333ui,"), which the
    // picture must show as three.
    const bool uBeforeStroke = end >= 3 && word[end - 1] == 'i' && word[end - 2] == 'u' &&
                               std::isdigit(static_cast<unsigned char>(word[end - 3]));
    const bool strokeAsLetter =
        uBeforeStroke || (end >= 2 && std::strchr("lIun", word[end - 1]) && word[end - 2] == 'i');
    const bool twoAsLetter = strokeAsLetter && (word[end - 1] == 'u' || word[end - 1] == 'n');
    const std::size_t strokesRead = uBeforeStroke ? 3 : twoAsLetter ? 2 : 1;
    std::size_t firstI = uBeforeStroke ? end - 2 : strokeAsLetter ? end - 1 : end;
    const std::size_t numeralEnd = firstI;
    while (firstI > 0 && word[firstI - 1] == 'i')
        --firstI;
    // A one read twice, as a one and a capital I, before the small i's: "E-331Iii)" for a
    // printed "E-331ii)". The picture then counts the i's.
    if (numeralEnd > firstI && firstI >= 2 && word[firstI - 1] == 'I' && word[firstI - 2] == '1')
        return withIsCounted(word.substr(0, firstI - 1) + word.substr(firstI), openBrackets,
                             countIs, asRead);
    const std::size_t is = numeralEnd - firstI;
    // Ones at the end of the digits stand as upright as the i's after them. A serif one whose
    // flag blur has spread into the look of an I's serifs is counted among the i's: four
    // strokes after such digits are the one and three i's (taken where two were read).
    const auto [digits, ones] = digitsBefore(word, firstI);
    const auto counted = [&](int marks) {
        const int strokes = countIs(marks, static_cast<int>(ones));
        return strokes == 4 && ones > 0 ? 3 : strokes;
    };
    if (is == 0 && !strokeAsLetter) {
        // A stroke read as a mark right after the digits: a bar, or a bracket where more close
        // than are open.
        if (end == word.size() || !std::strchr(")]}|!", word[end]))
            return withIsReadAsOnes(word, firstI, end, digits, ones, countIs);
        if (std::strchr(")]}", word[end])) {
            int closing = 0;
            for (std::size_t at = end; at < word.size(); ++at)
                closing += std::strchr(")]}", word[at]) ? 1 : 0;
            if (closing <= NumberWordReading::openBracketsAfter(word.substr(0, end), openBrackets))
                return withIsReadAsOnes(word, firstI, end, digits, ones, countIs);
        }
        if (digits < 3 || digits > 4)
            return word;
        const int onPicture = counted(marksFrom(word, end + 1));
        if (onPicture < 1 || onPicture > 3)
            return word;
        return word.substr(0, end) + std::string(static_cast<std::size_t>(onPicture), 'i') +
               word.substr(end + 1);
    }
    // A capital I read twice, as a one and an I, makes one i too many; the picture's count one
    // lower is taken. Not after digits that end in a one, which the count may take for one of
    // the strokes.
    const int strokes = static_cast<int>(is + (strokeAsLetter ? strokesRead : 0));
    const bool readTwice =
        ones == 0 && digits >= 3 && digits <= 4 && is > 0 && capitalIReadTwice(asRead, digits);
    // A stroke parted in two, counted once on the picture.
    const int readBeforeParted = isBeforeMarkAndStroke(asRead);
    const bool mayBeParted = readBeforeParted >= 0 && !strokeAsLetter && ones == 0;
    if (digits < 3 || digits > 4 || (!readTwice && !mayBeParted && is > 2))
        return word;
    const int onPicture = counted(marksFrom(word, end));
    const bool oneFewer = readTwice && onPicture >= 1 && onPicture == strokes - 1;
    const bool partedStroke =
        mayBeParted && onPicture > readBeforeParted && onPicture < static_cast<int>(is);
    // One stroke more than the engine read is what blur hides: two more is grain counted as
    // strokes ("1101i," counted as 1101iii on a photo of E1101i).
    const bool tooMany = !strokeAsLetter && onPicture > static_cast<int>(is) + 1;
    if (!oneFewer && !partedStroke &&
        (is > 2 || onPicture < static_cast<int>(is + strokesRead) || onPicture > 3 || tooMany))
        return word;
    return word.substr(0, firstI) + std::string(static_cast<std::size_t>(onPicture), 'i') +
           word.substr(end);
}

namespace {

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A number's digits in `text` from `at`, with the i's right after them; whole when the digits
// neither follow nor are followed by another digit, and the i's by another letter or digit.
// `is` also takes in ones between i's ("514i1i,"), a numeral's strokes read in part as ones,
// where `garbled` is set.
struct NumberAt {
    std::size_t digits = 0;
    std::size_t is = 0;
    bool whole = false;
    bool garbled = false;
};

NumberAt numberAt(const std::string& text, std::size_t at) {
    NumberAt number;
    while (at + number.digits < text.size() && isDigit(text[at + number.digits]))
        ++number.digits;
    const std::size_t afterDigits = at + number.digits;
    while (afterDigits + number.is < text.size() && text[afterDigits + number.is] == 'i')
        ++number.is;
    if (number.is > 0) {
        std::size_t strokes = number.is;
        while (afterDigits + strokes < text.size() &&
               (text[afterDigits + strokes] == 'i' || text[afterDigits + strokes] == '1'))
            ++strokes;
        while (strokes > number.is && text[afterDigits + strokes - 1] == '1')
            --strokes;
        if (strokes > number.is) {
            number.is = strokes;
            number.garbled = true;
        }
    }
    const std::size_t end = afterDigits + number.is;
    number.whole = (at == 0 || !isDigit(text[at - 1])) &&
                   (end == text.size() || !std::isalnum(static_cast<unsigned char>(text[end])));
    return number;
}

// Where the `nth` whole occurrence (from 0) of `digits` begins in `text`; npos if none.
std::size_t wholeNumber(const std::string& text, const std::string& digits, int nth) {
    for (std::size_t at = text.find(digits); at != std::string::npos;
         at = text.find(digits, at + 1)) {
        const NumberAt number = numberAt(text, at);
        if (number.whole && number.digits == digits.size() && nth-- == 0)
            return at;
    }
    return std::string::npos;
}

} // namespace

std::string NumeralStrokes::withIsFromOtherReading(std::string text, const std::string& other) {
    std::vector<std::pair<std::string, int>> seen;
    for (std::size_t at = 0; at < other.size();) {
        if (!isDigit(other[at])) {
            ++at;
            continue;
        }
        const NumberAt read = numberAt(other, at);
        const std::string digits = other.substr(at, read.digits);
        at += read.digits + read.is;
        if (!read.whole)
            continue;
        auto counted = std::find_if(seen.begin(), seen.end(),
                                    [&](const auto& entry) { return entry.first == digits; });
        if (counted == seen.end())
            counted = seen.insert(seen.end(), {digits, 0});
        const int nth = counted->second++;
        if (read.is == 0 || read.is > 3 || read.garbled || digits.size() < 3 || digits.size() > 4 ||
            digits.back() == '1')
            continue;
        const std::size_t found = wholeNumber(text, digits, nth);
        if (found == std::string::npos)
            continue;
        // Strokes read in part as ones are taken as the other reading has them, however many.
        const NumberAt here = numberAt(text, found);
        if (here.is < read.is || here.garbled)
            text.replace(found + here.digits, here.is, read.is, 'i');
    }
    return text;
}
