#include "TesseractEngine.h"

#include "GrayRectangle.h"
#include "LineStraightening.h"
#include "NumberWordReading.h"
#include "NumeralStrokes.h"
#include "PrintPolarity.h"
#include "StandardErrorCapture.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <leptonica/allheaders.h>
#include <map>
#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>
#include <tuple>

namespace {

// The smallest side the early engine interface would read; anything narrower gives no text.
constexpr int kSmallestSide = 10;
// The gray the paper is brought to when the light is evened out.
constexpr int kEvenPaper = 200;
// Light print turned to dark stands this many times further from its paper than it did: worn
// light ink on a dark label lies closer to its paper than dark ink does to light paper, which
// the evening of the light (a division by the paper) would bring closer still.
constexpr double kLightPrintStretch = 1.75;

struct PixDeleter {
    void operator()(Pix* pix) const { pixDestroy(&pix); }
};
using PixPointer = std::unique_ptr<Pix, PixDeleter>;

// With no nesting level allowed to be active, every OpenMP region of the engine runs on the
// thread that reaches it; the runtime's own limit otherwise.
void allowThreads(bool allowed) {
    static const int runtimeLimit = omp_get_max_active_levels();
    omp_set_max_active_levels(allowed ? runtimeLimit : 0);
}

// The share of a picture's pixels (per cent) darker than the level that a stretch of its
// contrast makes black, and darker than the level it makes white.
constexpr double kStretchBlack = 2;
constexpr double kStretchWhite = 99;

// `gray` with its contrast stretched: the level below which kStretchBlack per cent of its
// pixels lie made black, the one below which kStretchWhite per cent lie made white, the
// levels between mapped in a straight line. Null where the two lie too close to stretch.
PixPointer stretchedContrast(Pix* gray) {
    NUMA* histogram = pixGetGrayHistogram(gray, 1);
    if (!histogram)
        return nullptr;
    l_float32 total = 0;
    numaGetSum(histogram, &total);
    int black = -1;
    int white = 255;
    double seen = 0;
    for (int level = 0; level < 256; ++level) {
        l_float32 count = 0;
        numaGetFValue(histogram, level, &count);
        seen += count;
        if (black < 0 && seen >= total * kStretchBlack / 100)
            black = level;
        if (seen >= total * kStretchWhite / 100) {
            white = level;
            break;
        }
    }
    numaDestroy(&histogram);
    if (black < 0 || white <= black + 8)
        return nullptr;
    return PixPointer(pixGammaTRC(nullptr, gray, 1.0f, black, white));
}

// The rectangle as the engine reads it best: light print on a dark label turned to dark
// print on light paper, the paper's brightness evened out (shadows and falloff divided away, so
// that ink stands the same distance from paper everywhere), then enlarged, then its lines of
// print brought level (on the enlarged picture a column's shift is finer against the
// letters). A picture too small to even is read as it is. With `stretch`, the contrast of the
// evened picture is stretched (stretchedContrast) before it is enlarged.
PixPointer prepared(PixPointer gray, const TesseractEngine::Tuning& tuning, bool stretch) {
    if (gray && tuning.turnLightPrint && PrintPolarity::isLightOnDark(gray.get()))
        PrintPolarity::turnOver(gray.get(), kEvenPaper, kLightPrintStretch);
    if (gray && tuning.evenLight > 0) {
        // The background is estimated on a picture of half the size, closed over a window
        // wider than any stroke, so the ink drops out of it.
        if (Pix* even = pixBackgroundNormMorph(gray.get(), nullptr, 2, tuning.evenLight / 2 | 1,
                                               kEvenPaper))
            gray.reset(even);
    }
    if (gray && stretch) {
        if (PixPointer stretched = stretchedContrast(gray.get()))
            gray = std::move(stretched);
    }
    const float factor = tuning.enlargement;
    if (gray && factor > 1)
        gray.reset(pixScaleGrayLI(gray.get(), factor, factor));
    if (gray && tuning.straightenLines) {
        if (Pix* level = LineStraightening::straightened(gray.get(), kEvenPaper))
            gray.reset(level);
    }
    return gray;
}

// A word's rectangle on the picture the engine read, right and bottom edges excluded.
struct WordBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator<(const WordBox& other) const {
        return std::tie(left, top, right, bottom) <
               std::tie(other.left, other.top, other.right, other.bottom);
    }
};

// A line of print the engine found, and the words it read on it, as rectangles on the picture
// it read.
struct TextLine {
    WordBox box;
    std::vector<WordBox> words;
};

// The lines the engine found in its last reading, in reading order.
std::vector<TextLine> textLines(tesseract::TessBaseAPI& api) {
    std::vector<TextLine> lines;
    const std::unique_ptr<tesseract::ResultIterator> words(api.GetIterator());
    if (!words)
        return lines;
    do {
        if (lines.empty() || words->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
            TextLine line;
            words->BoundingBox(tesseract::RIL_TEXTLINE, &line.box.left, &line.box.top,
                               &line.box.right, &line.box.bottom);
            lines.push_back(line);
        }
        WordBox word;
        if (words->BoundingBox(tesseract::RIL_WORD, &word.left, &word.top, &word.right,
                               &word.bottom))
            lines.back().words.push_back(word);
    } while (words->Next(tesseract::RIL_WORD));
    return lines;
}

// The middle one of `values` (not empty).
int median(std::vector<int> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Where the next word on the same line begins, for each word's rectangle that has one.
std::map<WordBox, int> nextWordsOnTheirLines(const std::vector<TextLine>& lines) {
    std::map<WordBox, int> next;
    for (const TextLine& line : lines)
        for (std::size_t index = 1; index < line.words.size(); ++index)
            next[line.words[index - 1]] = line.words[index].left;
    return next;
}

// Gray levels of a rectangle of an 8-bit picture, row by row, cut to the picture; empty where
// nothing of it lies on the picture.
struct GrayPart {
    std::vector<unsigned char> levels;
    int width = 0;
    int height = 0;
};

GrayPart grayPart(const Pix* picture, const WordBox& box) {
    GrayPart part;
    const int left = std::max(0, box.left);
    const int top = std::max(0, box.top);
    const int width = std::min<int>(box.right, pixGetWidth(picture)) - left;
    const int height = std::min<int>(box.bottom, pixGetHeight(picture)) - top;
    if (width <= 0 || height <= 0 || pixGetDepth(picture) != 8)
        return part;
    part.levels.resize(static_cast<std::size_t>(width) * height);
    part.width = width;
    part.height = height;
    const l_uint32* data = pixGetData(const_cast<Pix*>(picture));
    const int wordsPerLine = pixGetWpl(const_cast<Pix*>(picture));
    for (int y = 0; y < height; ++y) {
        const l_uint32* row = data + static_cast<std::size_t>(top + y) * wordsPerLine;
        for (int x = 0; x < width; ++x)
            part.levels[static_cast<std::size_t>(y) * width + x] =
                static_cast<unsigned char>(GET_DATA_BYTE(row, left + x));
    }
    return part;
}

// The picture of the word within `box` on `picture`. The engine's rectangle may end before a
// word's last strokes: the picture goes on to the right by the word's height, and ends where
// the engine found the next word on the line (a gap that blur has narrowed would let the stem
// of its first letter count as a stroke). `nextWords`: where the next word on the line begins,
// for each word that has one.
GrayPart wordPicture(const Pix* picture, const WordBox& box,
                     const std::map<WordBox, int>& nextWords) {
    int end = box.right + (box.bottom - box.top);
    if (const auto next = nextWords.find(box); next != nextWords.end())
        end = std::min(end, std::max(box.right, next->second));
    return grayPart(picture, {box.left, box.top, end, box.bottom});
}

// The i's standing printed at the end of the word within `box` on `picture`, before `marks`
// punctuation marks (see NumeralStrokes; `endsLow`: the word as read ends in a comma, a full
// stop, a colon or a semicolon); 0 when the picture tells nothing.
int isOnPicture(const Pix* picture, const WordBox& box, const std::map<WordBox, int>& nextWords,
                int marks, int onesBefore, bool endsLow) {
    const GrayPart gray = wordPicture(picture, box, nextWords);
    if (gray.levels.empty())
        return 0;
    return NumeralStrokes::trailingIs(gray.levels.data(), gray.width, gray.height, gray.width,
                                      box.right - std::max(0, box.left), marks, onesBefore,
                                      endsLow);
}

// The i's right after the first digits of `word`.
std::size_t isAfterDigits(const std::string& word) {
    std::size_t at = word.find_first_of("0123456789");
    if (at == std::string::npos)
        return 0;
    while (at < word.size() && std::isdigit(static_cast<unsigned char>(word[at])))
        ++at;
    std::size_t is = 0;
    while (at + is < word.size() && word[at + is] == 'i')
        ++is;
    return is;
}

// A closing bracket after 161 that the engine also offered as a j, read as the j where the
// picture shows a dot over it: "161)," for a printed "161j,". A bracket has no dot.
void readDottedBracketAsJ(const Pix* picture, const WordBox& box,
                          const std::map<WordBox, int>& nextWords,
                          std::vector<NumberWordReading::Choices>& characters) {
    for (std::size_t index = 3; index < characters.size(); ++index) {
        NumberWordReading::Choices& choices = characters[index];
        if (choices.empty() || choices.front() != ")" ||
            std::find(choices.begin() + 1, choices.end(), "j") == choices.end() ||
            characters[index - 3].front() != "1" || characters[index - 2].front() != "6" ||
            characters[index - 1].front() != "1")
            continue;
        const GrayPart gray = wordPicture(picture, box, nextWords);
        if (!gray.levels.empty() &&
            NumeralStrokes::endsDotted(gray.levels.data(), gray.width, gray.height, gray.width,
                                       box.right - std::max(0, box.left),
                                       static_cast<int>(characters.size() - index - 1)))
            choices.front() = "j";
        return;
    }
}

// The text with each word that holds a digit read as an additive number where the engine's
// own readings of its characters allow, and a number broken at a gap between its digits
// joined again (see NumberWordReading). Words come in the text's order, so each is looked
// for after the one before and only that occurrence replaced. The words with digits, as
// chosen, go to `numberWords` (when given) with their rectangles on the picture before its
// `enlargement`. `lines`: the engine's lines and words (textLines). `firstReading` is false
// for small print read again (at the second scale, or with its contrast stretched).
std::string withNumbersRead(tesseract::TessBaseAPI& api, const Pix* picture, std::string text,
                            float enlargement, const std::vector<TextLine>& lines,
                            std::vector<NumberWordReading::ReadWord>* numberWords,
                            bool firstReading) {
    const std::unique_ptr<tesseract::ResultIterator> words(api.GetIterator());
    if (!words)
        return text;
    const std::map<WordBox, int> nextWords = nextWordsOnTheirLines(lines);
    std::size_t from = 0;
    int openBrackets = 0;
    std::string beforePrevious;
    std::string previous;
    std::size_t previousEnd = 0;
    do {
        const std::unique_ptr<char[]> word(words->GetUTF8Text(tesseract::RIL_WORD));
        if (!word)
            continue;
        WordBox box;
        words->BoundingBox(tesseract::RIL_WORD, &box.left, &box.top, &box.right, &box.bottom);
        std::vector<NumberWordReading::Choices> characters;
        do {
            // The character as read first, then every reading the engine weighed for it.
            NumberWordReading::Choices choices;
            const std::unique_ptr<char[]> character(words->GetUTF8Text(tesseract::RIL_SYMBOL));
            choices.emplace_back(character ? character.get() : "");
            tesseract::ChoiceIterator choice(*words);
            do {
                if (const char* reading = choice.GetUTF8Text())
                    choices.emplace_back(reading);
            } while (choice.Next());
            characters.push_back(std::move(choices));
        } while (!words->IsAtFinalElement(tesseract::RIL_WORD, tesseract::RIL_SYMBOL) &&
                 words->Next(tesseract::RIL_SYMBOL));
        const std::string asRead = word.get();
        const std::size_t found = text.find(asRead, from);
        if (found == std::string::npos)
            continue;
        readDottedBracketAsJ(picture, box, nextWords, characters);
        const std::string reading = NumberWordReading::read(characters, openBrackets);
        const bool endsLow = !reading.empty() && std::strchr(",.;:", reading.back()) != nullptr;
        std::string chosen = NumeralStrokes::withIsCounted(
            reading, openBrackets,
            [&](int marks, int onesBefore) {
                return isOnPicture(picture, box, nextWords, marks, onesBefore, endsLow);
            },
            asRead);
        // Small print read again takes no more i's from the picture than it read: the second
        // reading's i's go to the first reading where they are more, and on its smaller picture
        // the count of strokes took grain for i's as often as it found one the engine missed.
        // The stretched reading, whose grain the stretch darkens with the ink, is held the same.
        if (!firstReading && isAfterDigits(reading) > 0 &&
            isAfterDigits(chosen) > isAfterDigits(reading))
            chosen = reading;
        if (numberWords && chosen.find_first_of("0123456789") != std::string::npos)
            numberWords->push_back({static_cast<float>(box.left) / enlargement,
                                    static_cast<float>(box.top) / enlargement,
                                    static_cast<float>(box.right) / enlargement,
                                    static_cast<float>(box.bottom) / enlargement,
                                    words->Confidence(tesseract::RIL_WORD), chosen});
        openBrackets = NumberWordReading::openBracketsAfterWord(chosen, openBrackets);
        if (chosen != asRead)
            text.replace(found, asRead.size(), chosen);
        from = found + chosen.size();
        // Only a single blank on the line stands between the two parts of a broken number, and
        // between an E printed apart and its digits ("E 34 0III,").
        const bool afterBlank =
            !previous.empty() && found == previousEnd + 1 && text[previousEnd] == ' ';
        if (afterBlank &&
            (NumberWordReading::isNumberBrokenOff(previous, chosen) ||
             (!beforePrevious.empty() &&
              NumberWordReading::isNumberBrokenOff(beforePrevious + ' ' + previous, chosen)))) {
            // Whole again, the number's letters in capitals are written small as in any word,
            // and an O or an l that only the join shows to be a digit or a stroke made one.
            const std::size_t start = previousEnd - previous.size();
            const std::string whole = NumberWordReading::joinedNumber(previous, chosen);
            text.replace(start, previousEnd - start + 1 + chosen.size(), whole);
            from = start + whole.size();
        }
        beforePrevious = afterBlank ? previous : std::string();
        previous = chosen;
        previousEnd = from;
    } while (words->Next(tesseract::RIL_SYMBOL));
    return text;
}

// The median height of the words the engine read, on the picture it read; 0 for none.
int medianWordHeight(const std::vector<TextLine>& lines) {
    std::vector<int> heights;
    for (const TextLine& line : lines)
        for (const WordBox& word : line.words)
            heights.push_back(word.bottom - word.top);
    return heights.empty() ? 0 : median(heights);
}

// Stretches of the picture, across a line the engine found, that hold print the engine did
// not read: where its line finder ran a short line into its neighbour (the descenders of a
// long line touching the capitals of a short last line under it), the line stands half as
// high again as the others, a word or two reach into the other line, and the line's reading
// holds only its own words. The rows of such a line above or below most of its words, and
// clear of the other lines, as rectangles on the picture the engine read.
std::vector<WordBox> unreadBands(const std::vector<TextLine>& lines) {
    if (lines.size() < 3)
        return {};
    std::vector<int> heights;
    for (const TextLine& line : lines)
        heights.push_back(line.box.bottom - line.box.top);
    const int usual = median(heights);
    std::vector<WordBox> bands;
    for (const TextLine& line : lines) {
        if (line.words.empty() || (line.box.bottom - line.box.top) * 10 < usual * 15)
            continue;
        std::vector<int> tops;
        std::vector<int> bottoms;
        for (const WordBox& word : line.words) {
            tops.push_back(word.top);
            bottoms.push_back(word.bottom);
        }
        for (WordBox band :
             {WordBox{line.box.left, median(bottoms), line.box.right, line.box.bottom},
              WordBox{line.box.left, line.box.top, line.box.right, median(tops)}}) {
            for (const TextLine& other : lines) {
                if (&other == &line || other.box.left >= band.right ||
                    other.box.right <= band.left || other.box.top >= band.bottom ||
                    other.box.bottom <= band.top)
                    continue;
                if (other.box.top > band.top)
                    band.bottom = other.box.top;
                else
                    band.top = std::max(band.top, other.box.bottom);
            }
            if ((band.bottom - band.top) * 10 >= usual * 6)
                bands.push_back(band);
        }
    }
    return bands;
}

// The engine's lines as one log message.
QString oneLine(const QString& said) {
    return said.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QStringLiteral(" / "));
}

} // namespace

TesseractEngine::TesseractEngine() : TesseractEngine(Tuning()) {}

TesseractEngine::TesseractEngine(const Tuning& tuning) : tuning_(tuning) {}

TesseractEngine::~TesseractEngine() {
    end();
}

bool TesseractEngine::start(const QString& dataPath, QString* message) {
    end();
    api_ = std::make_unique<tesseract::TessBaseAPI>();
    const QByteArray path = dataPath.toUtf8();
    // Tesseract tells why it cannot start only on standard error; hold that back so the
    // caller can log it as one message.
    StandardErrorCapture capture;
    std::vector<std::string> names;
    std::vector<std::string> values;
    for (const auto& [name, value] : tuning_.startVariables) {
        names.push_back(name);
        values.push_back(value);
    }
    const int status = api_->Init(path.constData(), "eng", tesseract::OEM_LSTM_ONLY, nullptr, 0,
                                  &names, &values, false);
    const QString said = capture.finish();
    if (status != 0) {
        api_.reset();
        if (message)
            *message =
                said.trimmed().isEmpty()
                    ? QStringLiteral("no English data could be read from \"%1\"").arg(dataPath)
                    : oneLine(said);
        return false;
    }
    std::fputs(said.toLocal8Bit().constData(), stderr);
    allowThreads(tuning_.threads);
    applyTuning();
    started_ = true;
    return true;
}

void TesseractEngine::applyTuning() {
    api_->SetPageSegMode(static_cast<tesseract::PageSegMode>(tuning_.pageSegmentationMode));
    api_->SetVariable("thresholding_method",
                      QByteArray::number(tuning_.thresholdingMethod).constData());
    api_->SetVariable("thresholding_kfactor", QByteArray::number(tuning_.sauvolaK).constData());
    // The engine keeps its other readings of each character only when asked to.
    api_->SetVariable("lstm_choice_mode", tuning_.numberReading ? "1" : "0");
}

std::optional<QString> TesseractEngine::recognise(const unsigned char* pixels, int bytesPerPixel,
                                                  int bytesPerLine, int left, int top, int width,
                                                  int height) {
    if (!started_ || width < kSmallestSide || height < kSmallestSide)
        return std::nullopt;
    const auto picture = [&](float enlargement, bool stretch) {
        Tuning tuning = tuning_;
        tuning.enlargement = enlargement;
        return prepared(PixPointer(GrayRectangle::cut(pixels, bytesPerPixel, bytesPerLine, left,
                                                      top, width, height)),
                        tuning, stretch);
    };
    const PixPointer first = picture(tuning_.enlargement, false);
    if (!first)
        return std::nullopt;
    int wordHeight = 0;
    int confidence = 0;
    std::vector<NumberWordReading::ReadWord> firstWords;
    std::optional<std::string> text =
        read(first.get(), tuning_.enlargement, true, {&wordHeight, &firstWords, &confidence});
    if (!text)
        return std::nullopt;
    // Small print is read again at another scale: at one the engine drops an i of a Roman
    // numeral, a number's letter or reads one digit for another where at the other it does
    // not, and is surer of what it reads well. The whole picture is read again: its lines cut
    // out and read alone lack the lines around them that the engine reads a line with, and
    // gain i's that are not printed.
    const float enlarged = std::max(1.0f, tuning_.enlargement);
    if (tuning_.numberReading && tuning_.secondEnlargement > 0 && wordHeight > 0 &&
        static_cast<float>(wordHeight) < static_cast<float>(tuning_.smallPrint) * enlarged) {
        const PixPointer second = picture(tuning_.secondEnlargement, false);
        std::vector<NumberWordReading::ReadWord> secondWords;
        if (const std::optional<std::string> again =
                second ? read(second.get(), tuning_.secondEnlargement, false,
                              {nullptr, &secondWords, nullptr})
                       : std::nullopt) {
            text =
                NumberWordReading::withSurerWords(*text, firstWords, secondWords, tuning_.surerBy);
            text = NumeralStrokes::withIsFromOtherReading(*text, *again);
        }
        // Small print the engine was unsure of is read once more, its contrast stretched.
        if (confidence < tuning_.faintBelow) {
            const PixPointer stretched = picture(tuning_.enlargement, true);
            text = withFaintPrintRead(*text, firstWords, stretched.get());
        }
    }
    return QString::fromStdString(*text);
}

std::string TesseractEngine::withFaintPrintRead(
    std::string text, const std::vector<NumberWordReading::ReadWord>& firstWords, Pix* stretched) {
    if (!stretched)
        return text;
    api_->SetVariable("thresholding_kfactor",
                      QByteArray::number(tuning_.faintSauvolaK).constData());
    std::vector<NumberWordReading::ReadWord> faintWords;
    const std::optional<std::string> faint =
        read(stretched, tuning_.enlargement, false, {nullptr, &faintWords, nullptr});
    api_->SetVariable("thresholding_kfactor", QByteArray::number(tuning_.sauvolaK).constData());
    return faint ? NumberWordReading::withSurerWords(text, firstWords, faintWords, tuning_.surerBy)
                 : text;
}

std::optional<std::string> TesseractEngine::read(Pix* picture, float enlargement, bool firstReading,
                                                 const ReadingDetails& details, bool readBands) {
    api_->SetImage(picture);
    api_->SetSourceResolution(
        static_cast<int>(static_cast<float>(tuning_.resolution) * enlargement));
    const std::unique_ptr<char[]> text(api_->GetUTF8Text());
    if (!text) {
        api_->Clear();
        return std::nullopt;
    }
    if (details.meanConfidence)
        *details.meanConfidence = api_->MeanTextConf();
    const std::vector<TextLine> lines = textLines(*api_);
    std::string read = tuning_.numberReading
                           ? withNumbersRead(*api_, picture, text.get(), enlargement, lines,
                                             details.numberWords, firstReading)
                           : std::string(text.get());
    if (details.wordHeight)
        *details.wordHeight = medianWordHeight(lines);
    const std::vector<WordBox> bands = readBands ? unreadBands(lines) : std::vector<WordBox>();
    api_->Clear();
    // Print the engine ran into a neighbouring line and left unread is read on its own, and
    // its text follows the rest.
    for (const WordBox& band : bands) {
        Box* rectangle =
            boxCreate(band.left, band.top, band.right - band.left, band.bottom - band.top);
        PixPointer cut(pixClipRectangle(picture, rectangle, nullptr));
        boxDestroy(&rectangle);
        if (!cut || pixGetWidth(cut.get()) < kSmallestSide ||
            pixGetHeight(cut.get()) < kSmallestSide)
            continue;
        if (const std::optional<std::string> more =
                this->read(cut.get(), enlargement, firstReading, {}, false)) {
            if (!read.empty() && read.back() != '\n')
                read += '\n';
            read += *more;
        }
    }
    return read;
}

void TesseractEngine::end() {
    started_ = false;
    if (!api_)
        return;
    api_->End();
    api_.reset();
}
