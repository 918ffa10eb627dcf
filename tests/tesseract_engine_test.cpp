// The few tests that run the real engine, on a small picture: the engine is slow under the
// sanitizers. Recall over whole label photos is measured by the scan benchmark instead.
#include "OcrController.h"
#include "Platform/Folders.h"
#include "TesseractEngine.h"
#include "labels/LabelFixtureSet.h"
#include "support/ScanTestSupport.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

// How lines of print are laid out on a picture.
struct Print {
    QSize size;
    QColor paper;
    QColor ink;
    QString family;
    int pixelSize;
    QPoint firstLine; // where the first line's baseline begins
    int lineStep;     // from one baseline to the next
};

QImage printedLines(const Print& print, const std::vector<QString>& lines) {
    QImage picture(print.size, QImage::Format_RGB32);
    picture.fill(print.paper);
    QPainter painter(&picture);
    QFont font(print.family);
    font.setPixelSize(print.pixelSize);
    painter.setFont(font);
    painter.setPen(print.ink);
    QPoint baseline = print.firstLine;
    for (const QString& line : lines) {
        painter.drawText(baseline, line);
        baseline.ry() += print.lineStep;
    }
    return picture;
}

// Two short lines of print, one in the top half and one in the bottom half.
QImage twoLinesOn(QColor paper, QColor ink, const QString& family = QStringLiteral("DejaVu Sans")) {
    return printedLines({QSize(1000, 500), paper, ink, family, 40, QPoint(60, 120), 260},
                        {QStringLiteral("Acidity regulator (E330), salt."),
                         QStringLiteral("Colour: E100, preservative E200.")});
}

platform::Image twoLines() {
    return platform::Image(twoLinesOn(Qt::white, Qt::black));
}

// The same two lines in faded ink, with the shadow of a phone over their right half: in the
// shadow the ink is darker than the paper beside it, yet brighter than the paper in the light.
platform::Image twoLinesHalfInShadow() {
    QImage picture =
        twoLinesOn(QColor(200, 200, 200), QColor(120, 120, 120), QStringLiteral("DejaVu Serif"));
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(QRect(480, 0, 520, 500), QColor(110, 110, 110));
    painter.end();
    return platform::Image(picture);
}

// The two lines in white on a dark blue label, as some packs print their lists.
platform::Image twoLinesLightOnDark() {
    return platform::Image(twoLinesOn(QColor(30, 40, 90), QColor(250, 250, 245)));
}

// An ingredients list printed round a can: its lines bow, so that the start of each line
// lies lower than the picture's middle by more than the distance between lines. Read as
// they run, neighbouring lines are taken into one another and E307 and E440 are lost.
platform::Image linesRoundACan() {
    const QImage flat =
        printedLines({QSize(1600, 420), Qt::white, Qt::black, QStringLiteral("DejaVu Sans"), 44,
                      QPoint(40, 70), 66},
                     {QStringLiteral("Ingredients: sugar, glucose syrup, starch, colours"),
                      QStringLiteral("E102, E129, acidity regulator E330, gelling agent"),
                      QStringLiteral("E440, flavourings, glazing agent E903, salt, oil,"),
                      QStringLiteral("emulsifier E471, preservative E202, antioxidant"),
                      QStringLiteral("E307, thickener E415, caramel colour E150d.")});
    QImage bent(flat.size(), QImage::Format_RGB32);
    bent.fill(Qt::white);
    for (int x = 0; x < flat.width(); ++x) {
        const double across = (x - flat.width() / 2.0) / (flat.width() / 2.0);
        const int down = static_cast<int>(std::lround(90.0 * across * across));
        for (int y = 0; y + down < flat.height(); ++y)
            bent.setPixel(x, y + down, flat.pixel(x, y));
    }
    return platform::Image(bent);
}

// Roman numerals in a narrow face, whose i's the engine runs together: by its reading alone
// "E341iii," is "E341ii,".
platform::Image romanNumeralsInANarrowFace() {
    return platform::Image(
        printedLines({QSize(1000, 200), Qt::white, Qt::black,
                      QStringLiteral("Liberation Sans Narrow"), 52, QPoint(40, 80), 70},
                     {QStringLiteral("antioxidant: 172iii. Allergy advice"),
                      QStringLiteral("stabiliser E341iii, salt, E452ii, E304ii.")}));
}

class RealEngine : public ::testing::Test {
protected:
    void SetUp() override { testsupport::installCatalogue(); }
    const OcrController ocr;
};

} // namespace

TEST_F(RealEngine, TwoRunsInARowReadTheirRectanglesAlone) {
    const platform::Image label = twoLines();
    EXPECT_EQ(ocr.convertImageToTextLocal(label, {0, 0, 1000, 500}),
              QStringList({"100", "200", "330"}));
    EXPECT_EQ(ocr.convertImageToTextLocal(label, {0, 250, 1000, 250}), QStringList({"100", "200"}));
}

TEST_F(RealEngine, NumbersAreReadInTheShadowAsInTheLight) {
    EXPECT_EQ(ocr.convertImageToTextLocal(twoLinesHalfInShadow(), {0, 0, 1000, 500}),
              QStringList({"100", "200", "330"}));
}

TEST_F(RealEngine, LightPrintOnADarkLabelIsReadLikeDarkPrint) {
    EXPECT_EQ(ocr.convertImageToTextLocal(twoLinesLightOnDark(), {0, 0, 1000, 500}),
              QStringList({"100", "200", "330"}));
}

TEST_F(RealEngine, LinesRoundACanAreReadLikeFlatOnes) {
    EXPECT_EQ(ocr.convertImageToTextLocal(linesRoundACan(), {0, 0, 1600, 420}),
              QStringList(
                  {"102", "129", "150", "150d", "202", "307", "330", "415", "440", "471", "903"}));
}

TEST_F(RealEngine, EveryIOfARomanNumeralIsRead) {
    EXPECT_EQ(ocr.convertImageToTextLocal(romanNumeralsInANarrowFace(), {0, 0, 1000, 200}),
              QStringList({"172", "172i", "172ii", "172iii", "304", "304i", "304ii", "341", "341i",
                           "341ii", "341iii", "452", "452i", "452ii"}));
}

namespace {

// The numbers read in the ingredients area of the rendered label `index` of the set drawn with
// `seed` (hard unless `level` says otherwise, its print `size` pixels high), which prints
// `printed` there.
QStringList labelNumbers(const OcrController& ocr, unsigned seed, int index, const QString& printed,
                         labels::Level level = labels::Level::Hard, int size = 40) {
    labels::LabelSetOptions options;
    options.seed = seed;
    QString error;
    const labels::LabelFixture label = labels::LabelFixtureSet::make(
        testsupport::catalogueNumbers(), options, size, index, level, &error);
    EXPECT_FALSE(label.picture.isNull()) << error.toStdString();
    EXPECT_TRUE(label.printedAs.contains(printed))
        << label.printedAs.join(QLatin1Char('|')).toStdString();
    const QRect& a = label.area;
    const platform::Rect area{static_cast<float>(a.x()), static_cast<float>(a.y()),
                              static_cast<float>(a.width()), static_cast<float>(a.height())};
    return ocr.convertImageToTextLocal(platform::Image(label.picture), area);
}

// A number as one of the rendered labels prints it, and the numbers read in the label's area.
struct PrintedOnLabel {
    unsigned seed;
    int index;
    const char* printed;
    labels::Level level;
    int size;
};

QStringList labelNumbers(const OcrController& ocr, const PrintedOnLabel& label) {
    return labelNumbers(ocr, label.seed, label.index, QString::fromLatin1(label.printed),
                        label.level, label.size);
}

} // namespace

// Small print on a worn label: "E452III," in capitals 12 pixels high on the picture the engine
// reads. At one scale the engine reads "E452ii," and at the other "E452iii,".
TEST_F(RealEngine, EveryIOfARomanNumeralInSmallPrintIsRead) {
    EXPECT_THAT(labelNumbers(ocr, 7, 2, QStringLiteral("E452III")),
                ::testing::Contains(QStringLiteral("452iii")));
}

// Small print on worn labels that the engine reads differently at its two scales, and is surer
// of the right reading: "(574)," and "(573)," for (573), "E 960," and "E 960a," for E 960A.
TEST_F(RealEngine, TheSurerReadingOfSmallPrintIsTaken) {
    const QStringList read = labelNumbers(ocr, 5, 0, QStringLiteral("573"));
    EXPECT_THAT(read, ::testing::Contains(QStringLiteral("573")));
    EXPECT_THAT(read, ::testing::Not(::testing::Contains(QStringLiteral("574"))));
    EXPECT_THAT(labelNumbers(ocr, 3, 0, QStringLiteral("E 960A")),
                ::testing::Contains(QStringLiteral("960a")));
}

// Numerals that the count of their strokes on the picture must leave as printed:
// - "E 170i, barley" on a photo-like label, where blur has narrowed the gap after the comma: the
//   stem of the b, which the engine read as the next word's, is no stroke of the numeral;
// - "INS 420i," and "(440i," in a serif face on clean labels: the nought's thin top and foot are
//   lost to the threshold where the i's are counted, and its two sides are no i's;
// - "E262I," in a serif face, whose I the engine reads as "!1"; the same label's "451II)," keeps
//   both its I's;
// - "E500I," and "E 1101I," in small print on photos, where grain beside the I is counted as
//   more strokes: at the second scale for the one, two more than read for the other.
TEST_F(RealEngine, ANumeralGetsNoIThatIsNotPrinted) {
    struct Case {
        PrintedOnLabel label;
        const char* read;
        const char* notRead;
        const char* alsoRead;
    };
    const Case cases[] = {
        {{327, 0, "E 170i", labels::Level::Photo, 40}, "170i", "170ii", nullptr},
        {{383, 0, "INS 420i", labels::Level::Clean, 56}, "420i", "420ii", nullptr},
        {{403, 2, "440i", labels::Level::Clean, 56}, "440i", "440ii", nullptr},
        {{429, 1, "E262I", labels::Level::Clean, 72}, "262i", "262ii", "451ii"},
        {{1001, 2, "E500I", labels::Level::Photo, 40}, "500i", "500ii", nullptr},
        {{1153, 1, "E 1101I", labels::Level::Photo, 40}, "1101i", "1101iii", nullptr},
    };
    for (const Case& c : cases) {
        const QStringList read = labelNumbers(ocr, c.label);
        EXPECT_THAT(read, ::testing::Contains(QString::fromLatin1(c.read))) << c.label.printed;
        EXPECT_THAT(read, ::testing::Not(::testing::Contains(QString::fromLatin1(c.notRead))))
            << c.label.printed;
        if (c.alsoRead) {
            EXPECT_THAT(read, ::testing::Contains(QString::fromLatin1(c.alsoRead)))
                << c.label.printed;
        }
    }
}

// Numerals and letters that the engine misreads on photos, read as printed:
// - "E262II," in a serif face: the count of strokes on the picture finds both I's, though the
//   first I's serifs reach out only a pixel on one side, and three on the other;
// - "161j," in a sans face, whose j the engine reads as a closing bracket that closes one:
//   the j's dot tells it from a bracket, even where the dot is left too faint and small to
//   stand on its own in small print ("(E161j," on a clean 40 px label).
TEST_F(RealEngine, CapitalIsAndTheLetterJOnPhotosAreRead) {
    const std::pair<PrintedOnLabel, const char*> cases[] = {
        {{767, 1, "E262II", labels::Level::Photo, 72}, "262ii"},
        {{775, 3, "161j", labels::Level::Hard, 72}, "161j"},
        {{761, 3, "E 161j", labels::Level::Hard, 72}, "161j"},
        {{799, 0, "E161j", labels::Level::Clean, 40}, "161j"},
    };
    for (const auto& [label, read] : cases)
        EXPECT_THAT(labelNumbers(ocr, label), ::testing::Contains(QString::fromLatin1(read)))
            << label.printed << " on seed " << label.seed;
}

// "E1404." alone on the last line under a long line in a bold face: the engine runs the two
// lines into one, and its reading of it holds only the long line's words.
TEST_F(RealEngine, AShortLastLineRunIntoTheLineAboveIsRead) {
    EXPECT_THAT(labelNumbers(ocr, 301, 3, QStringLiteral("E1404"), labels::Level::Clean),
                ::testing::Contains(QStringLiteral("1404")));
}

// "E905c," in a bold geometric face on a clean label: the thresholding runs the letters of
// its line into wide blobs, and the engine's line finder took the whole line for noise.
TEST_F(RealEngine, ALineOfBoldPrintIsNotDroppedAsNoise) {
    EXPECT_THAT(labelNumbers(ocr, 923, 3, QStringLiteral("E905c"), labels::Level::Clean),
                ::testing::Contains(QStringLiteral("905c")));
}

// Faint print on a grainy, tilted hard label, its ink some 55 gray levels from its paper: the
// engine's first reading of it is mostly specks ("mest (2 # ONS 450i/6 12 it, butter"); read
// again with its contrast stretched, it gives E 1201, E 344 and E-123.
TEST_F(RealEngine, FaintPrintIsReadWithItsContrastStretched) {
    const QStringList read = labelNumbers(ocr, 1203, 3, QStringLiteral("E-123"));
    for (const char* number : {"1201", "344", "123"})
        EXPECT_THAT(read, ::testing::Contains(QString::fromLatin1(number)));
}

// What the recognition run relies on when the package's own data is damaged: the engine
// refuses to start, and says why, instead of reading with broken data.
TEST(TesseractEngineTest, MissingOrBrokenLanguageDataIsRefusedWithTheEnginesReason) {
    QFile real(platform::Folders::pathForResource(QStringLiteral("tessdata/eng.traineddata")));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray head = real.read(4096);
    const std::pair<const char*, QByteArray> cases[] = {
        {"an empty folder", QByteArray()},
        {"a file of rubbish", QByteArray(5000, 'x')},
        {"a cut-off file", head},
    };
    for (const auto& [kind, contents] : cases) {
        SCOPED_TRACE(kind);
        QTemporaryDir folder;
        if (!contents.isNull()) {
            QFile broken(folder.filePath(QStringLiteral("eng.traineddata")));
            ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
            broken.write(contents);
        }
        TesseractEngine engine;
        QString message;
        EXPECT_FALSE(engine.start(folder.path(), &message));
        EXPECT_FALSE(message.isEmpty());
        EXPECT_FALSE(engine.recognise(nullptr, 4, 160, 0, 0, 40, 40));
    }
}

TEST(TesseractEngineTest, ASideOfNinePixelsOrLessGivesNoText) {
    const QString data = platform::Folders::pathForResource(QStringLiteral("tessdata"));
    const std::vector<unsigned char> white(40 * 40 * 4, 255);
    TesseractEngine engine;
    ASSERT_TRUE(engine.start(data, nullptr));
    EXPECT_FALSE(engine.recognise(white.data(), 4, 160, 0, 0, 9, 40));
    EXPECT_FALSE(engine.recognise(white.data(), 4, 160, 0, 0, 40, 9));
    EXPECT_TRUE(engine.recognise(white.data(), 4, 160, 0, 0, 10, 10));
    engine.end();
    EXPECT_FALSE(engine.recognise(white.data(), 4, 160, 0, 0, 40, 40)) << "after the shut-down";
}
