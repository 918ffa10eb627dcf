#include "NumeralStrokes.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct Word {
    const char* text;
    const char* family;
    int pixelSize;
    bool bold;
    int marksAfter;
    int onesBefore;
    int expectedIs;
    // Whether the word as read ends in a comma or a full stop.
    bool endsLowRead = true;
};

// The word in dark gray on light paper, at the size print has on the enlarged picture the
// engine reads: its rectangle as the engine finds it, and as far again as it is high to the
// right, where the next word on its line begins.
QImage printed(const Word& word, int paper = 200, int ink = 60) {
    QFont font(QString::fromLatin1(word.family));
    font.setPixelSize(word.pixelSize);
    font.setBold(word.bold);
    const QFontMetrics metrics(font);
    const QString text = QString::fromLatin1(word.text);
    const QRect box = metrics.tightBoundingRect(text);
    QImage picture(box.width() + box.height(), box.height(), QImage::Format_Grayscale8);
    picture.fill(QColor(paper, paper, paper));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(QColor(ink, ink, ink));
    painter.drawText(-box.left(), -box.top(), text + QStringLiteral(" salt"));
    return picture;
}

int isCounted(const QImage& picture, const Word& word) {
    return NumeralStrokes::trailingIs(picture.constBits(), picture.width(), picture.height(),
                                      static_cast<int>(picture.bytesPerLine()),
                                      picture.width() - picture.height(), word.marksAfter,
                                      word.onesBefore, word.endsLowRead);
}

} // namespace

TEST(NumeralStrokesTest, CountsTheIsThatEndAWord) {
    const Word words[] = {
        {"172iii.", "Liberation Sans Narrow", 30, false, 1, 0, 3},
        {"E341iii,", "Liberation Sans Narrow", 30, false, 1, 1, 3},
        {"E452ii,", "DejaVu Sans", 24, true, 1, 0, 2},
        {"(425i),", "DejaVu Sans", 26, false, 2, 0, 1},
        // The closing bracket stands as upright as an i.
        {"(340ii),", "Liberation Sans", 24, false, 2, 0, 2},
        {"E1101iii", "DejaVu Serif", 28, false, 0, 1, 3},
        {"450III,", "DejaVu Sans", 26, false, 1, 0, 3},
        // A capital numeral's I that the engine read as a bracket closing nothing, or as a bar,
        // is counted; a bracket that closes one is no stroke: it reaches below the line.
        {"(420I),", "DejaVu Sans", 26, false, 2, 0, 1},
        {"E515I", "Liberation Sans Narrow", 30, false, 0, 0, 1},
        {"(420),", "DejaVu Sans", 26, false, 1, 0, 0},
        {"(E-303, E335),", "Liberation Sans Narrow", 30, false, 1, 0, 0},
        // No numeral: the word ends in a wider character.
        {"E304,", "DejaVu Sans", 24, false, 1, 0, 0},
        {"E150d,", "Liberation Sans", 28, false, 1, 0, 0},
        // A one with a foot is no stroke; one with only its flag is told from the i's by it.
        {"E501,", "DejaVu Serif", 28, false, 1, 1, 0},
        {"E501i,", "Liberation Sans", 28, false, 1, 1, 1},
        // A stroke alone after the digits is a one by its flag, else a capital I.
        {"E335I,", "DejaVu Sans", 26, false, 1, 1, 1},
        {"E515I,", "Liberation Sans Narrow", 30, false, 1, 1, 1},
        {"E335I,", "DejaVu Serif", 30, false, 1, 1, 1},
        {"E1401,", "Liberation Sans", 28, false, 1, 1, 0},
        {"E1451,", "Liberation Sans Narrow", 24, true, 1, 1, 0},
        {"E1201,", "DejaVu Sans", 20, false, 1, 1, 0},
        // A bold serif capital I is as wide as a one with its foot, but has serifs on both
        // sides at its top as at its foot; a small serif i has no serif on its right.
        {"(341I),", "DejaVu Serif", 44, true, 2, 2, 1},
        {"E341II,", "DejaVu Serif", 44, true, 1, 1, 2},
        {"(3411),", "DejaVu Serif", 44, true, 2, 2, 0},
        {"(3411),", "Liberation Serif", 44, true, 2, 2, 0},
        // A serif one whose flag blur has spread to both sides looks like a capital I (drawn
        // as one here), but small i's after it tell it is the one: no capital stands before
        // them. Capital I's after it leave it an I.
        {"E34Iii,", "Liberation Serif", 36, true, 1, 1, 2},
        {"(50Ii),", "DejaVu Serif", 24, true, 2, 1, 1},
        {"E34III,", "Liberation Serif", 36, true, 1, 1, 3},
        {"332i,", "DejaVu Serif", 24, false, 1, 0, 1},
        {"332i,", "Liberation Serif", 30, true, 1, 0, 1},
        // A comma or a full stop the engine left out of the word as read ("(332i)", "E452ii")
        // is passed over: the bracket before it is the mark read.
        {"(332i),", "DejaVu Sans", 20, false, 1, 0, 1, false},
        {"(172i),", "Liberation Sans", 24, false, 1, 0, 1, false},
        {"(332ii),", "Liberation Serif", 26, false, 1, 0, 2, false},
        {"E452ii.", "DejaVu Sans", 24, false, 0, 0, 2, false},
    };
    for (const Word& word : words)
        EXPECT_EQ(isCounted(printed(word), word), word.expectedIs)
            << word.text << " in " << word.family << " at " << word.pixelSize << " px";
}

// Bold digits that blur has run into one part, between brackets that reach above and below
// them: the digits' height is still the one the i's are measured against, not the brackets'.
TEST(NumeralStrokesTest, CountsIsAfterDigitsRunTogetherBetweenBrackets) {
    for (const char* family : {"DejaVu Sans", "Liberation Sans"}) {
        const Word word{"(339iii),", family, 30, false, 2, 0, 3};
        QImage picture = printed(word);
        QFont font(QString::fromLatin1(family));
        font.setPixelSize(word.pixelSize);
        const QFontMetrics metrics(font);
        const int left = metrics.horizontalAdvance(QStringLiteral("(")) -
                         metrics.tightBoundingRect(QString::fromLatin1(word.text)).left();
        const int right = left + metrics.horizontalAdvance(QStringLiteral("339"));
        QPainter(&picture).fillRect(left, picture.height() / 2, right - left, 2,
                                    QColor(60, 60, 60));
        EXPECT_EQ(isCounted(picture, word), 3) << family;
    }
}

// Blur that joins each i's dot to its stem makes the i's as tall as the digits, and a bridge of
// it runs the two into one stretch of ink: they are still two i's, and not a one. A nought or
// a four as tall splits into two strokes across its middle too, but a nought closes paper in
// and a four's diagonal leans away from its stem above the middle.
TEST(NumeralStrokesTest, CountsIsWhoseDotsBlurJoinedToThem) {
    const Word digits{"E451", "DejaVu Sans", 30, false, 0, 1, 2};
    QFont font(QString::fromLatin1(digits.family));
    font.setPixelSize(digits.pixelSize);
    const QRect box = QFontMetrics(font).tightBoundingRect(QString::fromLatin1(digits.text));
    QImage picture(box.width() + 2 * box.height(), box.height(), QImage::Format_Grayscale8);
    picture.fill(QColor(200, 200, 200));
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(QColor(60, 60, 60));
    painter.drawText(-box.left(), -box.top(), QString::fromLatin1(digits.text));
    const int stem = 4;
    const int first = box.width() + 4;
    const int second = first + stem + 4;
    painter.fillRect(first, 0, stem, box.height(), QColor(60, 60, 60));
    painter.fillRect(second, 0, stem, box.height(), QColor(60, 60, 60));
    painter.fillRect(first, box.height() / 3, second - first, 1, QColor(60, 60, 60));
    painter.end();
    EXPECT_EQ(NumeralStrokes::trailingIs(picture.constBits(), picture.width(), picture.height(),
                                         static_cast<int>(picture.bytesPerLine()),
                                         second + stem + 1, 0, 1, false),
              2);

    for (const char* family :
         {"DejaVu Sans", "Liberation Sans", "Liberation Sans Narrow", "Liberation Serif"})
        for (int size : {16, 20, 26, 32, 40})
            for (const char* text : {"440i,", "E304i,", "(E-340i),"}) {
                const Word word{text, family, size, true, text[0] == '(' ? 2 : 1, 0, 1};
                EXPECT_EQ(isCounted(printed(word), word), 1)
                    << text << " " << family << " " << size;
            }
}

TEST(NumeralStrokesTest, PrintTooSmallOrTooFaintIsNotCounted) {
    const Word small{"172iii.", "DejaVu Sans", 8, false, 1, 0, 0};
    EXPECT_EQ(isCounted(printed(small), small), 0);
    const Word faint{"172iii.", "DejaVu Sans", 30, false, 1, 0, 0};
    EXPECT_EQ(isCounted(printed(faint, 200, 185), faint), 0);
    EXPECT_EQ(NumeralStrokes::trailingIs(nullptr, 0, 0, 0, 0, 0, 0, true), 0);
}

// A j's dot over the word's last character before its punctuation, where the engine read a
// closing bracket.
TEST(NumeralStrokesTest, TellsADottedLetterFromABracket) {
    const std::pair<Word, bool> cases[] = {
        {{"161j,", "DejaVu Sans", 30, false, 1, 0, 0}, true},
        {{"(161j,", "Liberation Sans", 30, false, 1, 0, 0}, true},
        {{"(161),", "DejaVu Sans", 30, false, 1, 0, 0}, false},
        {{"E161)", "Liberation Sans", 30, false, 0, 0, 0}, false},
    };
    for (const auto& [word, dotted] : cases) {
        const QImage picture = printed(word);
        EXPECT_EQ(NumeralStrokes::endsDotted(picture.constBits(), picture.width(), picture.height(),
                                             static_cast<int>(picture.bytesPerLine()),
                                             picture.width() - picture.height(), word.marksAfter),
                  dotted)
            << word.text << " in " << word.family;
    }
}

TEST(NumeralStrokesTest, TakesMoreIsWhereThePictureShowsThem) {
    struct Case {
        const char* read;
        int openBrackets;
        int onPicture;
        const char* expected;
        int expectedMarks; // handed to the count; -1 where it must not be asked
        int expectedOnes;
    };
    const Case cases[] = {
        {"172ii.", 0, 3, "172iii.", 1, 0},
        {"E341ii,", 0, 3, "E341iii,", 1, 1},
        {"E1101i", 0, 2, "E1101ii", 0, 1},
        // Four strokes after digits ending in a one: the one and three i's.
        {"E1101ii,", 0, 4, "E1101iii,", 1, 1},
        {"E452iil,", 0, 3, "E452iii,", 1, 0},
        {"450iu,", 0, 3, "450iii,", 1, 0},
        {"E-333ui,", 0, 3, "E-333iii,", 1, 0},
        {"E-452in,", 0, 3, "E-452iii,", 1, 0},
        {"(172ui),", 0, 3, "(172iii),", 2, 0},
        {"(420)),", 0, 1, "(420i),", 2, 0},
        {"E335)),", 1, 1, "E335i),", 2, 0},
        {"1101|.", 0, 1, "1101i.", 1, 1},
        // A one read twice, as a one and a capital I.
        {"E-331Iii),", 0, 2, "E-331ii),", 2, 1},
        {"501Ii,", 0, 0, "501i,", 1, 1},
        {"E-331Iii", 0, 3, "E-331iii", 0, 1},
        // i's read as the ones that end the digits.
        {"E3351,", 0, 1, "E335i,", 1, 1},
        {"(4501)", 1, 2, "(450ii)", 1, 1},
        {"E11011", 0, 1, "E1101i", 0, 2},
        // Left as read.
        {"E341i,", 0, 4, "E341i,", 1, 1}, // two more than read: grain counted as strokes
        {"£170i,", 0, 3, "£170i,", 1, 0},
        {"E350i,", 0, 1, "E350i,", 1, 0},
        {"E350i,", 0, 0, "E350i,", 1, 0},
        {"172ii", 0, 4, "172ii", 0, 0},
        {"(E330),", 0, 1, "(E330),", -1, 0},
        {"E330),", 1, 1, "E330),", -1, 0},
        {"E350,", 0, 2, "E350,", -1, 0},
        {"E1401,", 0, 0, "E1401,", -1, 0},
        // Four-digit additives whose last one lost its flag to blur.
        {"E-1451,", 0, 1, "E-1451,", -1, 0},
        {"(1201,", 0, 1, "(1201,", -1, 0},
        {"E1001,", 0, 1, "E1001,", -1, 0},
        {"E1591", 0, 1, "E1591", -1, 0},
        {"E1611,", 0, 1, "E161i,", 1, 2},
        {"E471,", 0, 1, "E471,", -1, 0},
        {"E452iii,", 0, 4, "E452iii,", -1, 0},
        {"E45ii", 0, 3, "E45ii", -1, 0},
        {"450iu,", 0, 2, "450iu,", 1, 0},
        {"E-333ui,", 0, 2, "E-333ui,", 1, 0},
        {"E-452in,", 0, 2, "E-452in,", 1, 0},
        {"E-333ui,", 0, 4, "E-333ui,", 1, 0},
        {"salt,", 0, 3, "salt,", -1, 0},
        {"", 0, 3, "", -1, 0},
    };
    for (const Case& c : cases) {
        int marks = -1;
        int ones = -1;
        const std::string read = NumeralStrokes::withIsCounted(c.read, c.openBrackets,
                                                               [&](int marksAfter, int onesBefore) {
                                                                   marks = marksAfter;
                                                                   ones = onesBefore;
                                                                   return c.onPicture;
                                                               });
        EXPECT_EQ(read, c.expected) << c.read;
        EXPECT_EQ(marks, c.expectedMarks) << c.read;
        if (c.expectedMarks >= 0) {
            EXPECT_EQ(ones, c.expectedOnes) << c.read;
        }
    }
}

// A serif i or I parted at its neck and read as a '!' and a stroke, or a capital I read as a one
// and an I, which the rules read as two i's: the picture's count one lower is taken. Elsewhere
// only a higher count is.
TEST(NumeralStrokesTest, TakesFewerIsWhereAStrokeWasReadTwice) {
    struct Case {
        const char* asRead;
        const char* read;
        int onPicture;
        const char* expected;
    };
    const Case cases[] = {
        {"E262!1,", "E262ii,", 1, "E262i,"},
        {"335!1,", "335ii,", 1, "335i,"},
        {"(E472!I),", "(E472ii),", 1, "(E472i),"},
        {"504I1,", "504ii,", 1, "504i,"},
        {"E420I1.", "E420ii.", 1, "E420i."},
        {"E5041I,", "E504ii,", 1, "E504i,"},
        {"(1721I),", "(172ii),", 1, "(172i),"},
        {"3391I1,", "339iii,", 2, "339ii,"},
        // A capital I parted by grain.
        {"(450I!1),", "(450iii),", 2, "(450ii),"},
        // Strokes no numeral has so many of, read as capital I's and l's.
        {"339IlIl,", "339IlIl,", 3, "339iii,"},
        {"(E1101IIlI)", "(E1101IIlI)", 2, "(E1101ii)"},
        {"339IlIl,", "339IlIl,", 4, "339IlIl,"}, // the count finds no fewer
        {"339IlIl,", "339IlIl,", 0, "339IlIl,"}, // or gives up
        {"39IlIl,", "39IlIl,", 3, "39IlIl,"},    // no number of two digits
        // Left as read: the count gives up, or finds as many, or two fewer; the i's already
        // read before the mark stand; digits that end in a one (the count finding one for
        // "3411I" both where II and where I is printed); ones alone, a small i beside a one,
        // or strokes read as letters alone, in the engine's reading.
        {"E262!1,", "E262ii,", 0, "E262ii,"},
        {"E262!1,", "E262ii,", 2, "E262ii,"},
        {"E262i!1,", "E262iii,", 1, "E262iii,"},
        {"(E341!I,", "(E341ii,", 1, "(E341ii,"},
        {"E26211,", "E262ii,", 1, "E262ii,"},
        {"E452lIl,", "E452iii,", 2, "E452iii,"},
        {"504I1,", "504ii,", 0, "504ii,"},
        {"3391I1,", "339iii,", 1, "339iii,"},
        {"E3311I,", "E331ii,", 1, "E331ii,"},
        {"(3311I1),", "(331iii),", 2, "(331iii),"},
        {"E440i1,", "E440ii,", 1, "E440ii,"},
        {"5141i,", "514ii,", 1, "514ii,"},
        {"E262ii,", "E262ii,", 1, "E262ii,"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumeralStrokes::withIsCounted(
                      c.read, 0, [&](int, int) { return c.onPicture; }, c.asRead),
                  c.expected)
            << c.asRead;
}

TEST(NumeralStrokesTest, TakesTheIsOfAnotherReadingWhereItHasMoreOrNoOnesAmongThem) {
    struct Case {
        const char* read;
        const char* other;
        const char* expected;
    };
    const Case cases[] = {
        {"humectant E304i, honey", "humectant E304ii, honey", "humectant E304ii, honey"},
        {"AGENT. E452ii, SPIRIT", "AGENT: E452iii, SPIRIT", "AGENT. E452iii, SPIRIT"},
        // A number read without its i, before a bracket.
        {"enhancer € 440), potato", "enhancer E 440i), potato", "enhancer € 440i), potato"},
        // The second occurrence of the digits is matched with the second.
        {"(E322, 322i)", "(E322, 322ii)", "(E322, 322ii)"},
        {"E-503i- 172ii.", "E-503ii- 172iii.", "E-503ii- 172iii."},
        // Strokes read in part as ones, taken as the other reading has them, fewer or more.
        {"sugar, 514i1i, salt", "sugar, 514ii, salt", "sugar, 514ii, salt"},
        {"£333i1i, E 304i", "E333iii, E 304i", "£333iii, E 304i"},
        {"514i1i, 514i1i", "514i1i, 514ii", "514i1i, 514ii"},
        // Left as read: fewer i's in the other reading, digits that end in a one, too many
        // i's, no whole number to match, a number read otherwise.
        {"E304ii,", "E304i,", "E304ii,"},
        {"E 331i,", "E 331ii,", "E 331i,"},
        {"E304i,", "E304iiii,", "E304i,"},
        {"agent: 3431 lactose", "agent: 343i lactose", "agent: 3431 lactose"},
        {"E1304i,", "E304ii,", "E1304i,"},
        {"E304is,", "E304ii,", "E304is,"},
        {"E304i1,", "E304ii,", "E304i1,"},
        {"E30i,", "E30ii,", "E30i,"},
        {"", "E304ii,", ""},
        {"E304i,", "", "E304i,"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumeralStrokes::withIsFromOtherReading(c.read, c.other), c.expected) << c.read;
}
