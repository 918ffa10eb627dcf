/*
 * Tests the generator of synthetic ingredient-label photos. It covers how catalogue numbers are
 * classed by form, how label texts are composed, the fixtures made at each level, files written
 * and read back, the installed typefaces, text too large for the canvas, and the camera view
 * mapping. catalogueNumbers installs the catalogue and lists every ingredient number. foundIn runs
 * the OCR controller's text steps on a string, as a perfect reading would. contrastIn measures how
 * far ink stands from paper in an area.
 */
#include "IngredientDataController.h"
#include "OcrController.h"
#include "Platform/Image.h"
#include "labels/CameraView.h"
#include "labels/LabelFixtureSet.h"
#include "labels/LabelText.h"
#include "labels/NumberForm.h"
#include "labels/PackStyle.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using labels::LabelFixture;
using labels::LabelFixtureSet;
using labels::LabelSetOptions;
using labels::Level;
using labels::NumberForm;

namespace {

// Installs the catalogue each time, so every test can call it on its own.
QStringList catalogueNumbers() {
    testsupport::installCatalogue();
    QStringList numbers;
    for (const Ingredient& ingredient : IngredientDataController().loadAllIngredients())
        numbers << ingredient.number();
    return numbers;
}

// The catalogue numbers a perfect reading of `text` finds.
QStringList foundIn(const QString& text) {
    const OcrController reader;
    // Only the text steps are run: clean, find, then list. No image is read.
    return reader.listIngredients(reader.findIngredientsInText(reader.cleanText(text)));
}

// A substring match, so "160" found inside a printed "160a" counts as part of a printed number.
bool insideAPrintedNumber(const QString& number, const QStringList& printed) {
    return std::any_of(printed.begin(), printed.end(),
                       [&](const QString& p) { return p.contains(number); });
}

// The spread of the green channel inside `area` (95th less 5th percentile): how far the
// ink stands from the paper.
int contrastIn(const QImage& picture, const QRect& area) {
    // Samples every third pixel in both directions. With 100 samples, this subtracts sample 5 from
    // sample 95. The area must hold at least one sampled pixel.
    std::vector<int> greens;
    for (int y = area.top(); y <= area.bottom(); y += 3)
        for (int x = area.left(); x <= area.right(); x += 3)
            greens.push_back(qGreen(picture.pixel(x, y)));
    std::sort(greens.begin(), greens.end());
    return greens[greens.size() * 95 / 100] - greens[greens.size() * 5 / 100];
}

} // namespace

TEST(NumberForms, SuffixesTellLetteredFromRoman) {
    const QStringList catalogue = catalogueNumbers();
    // formOf is given the catalogue, since a suffix like "i" is lettered or roman depending on
    // which numbers exist.
    const std::pair<const char*, NumberForm> cases[] = {
        {"471", NumberForm::Plain},
        {"1521", NumberForm::Plain},
        {"160a", NumberForm::Lettered},
        {"472e", NumberForm::Lettered},
        // The ninth and tenth of 161a to 161j are letters, not numerals.
        {"161i", NumberForm::Lettered},
        {"161j", NumberForm::Lettered},
        {"322i", NumberForm::Roman},
        {"514ii", NumberForm::Roman},
        {"450v", NumberForm::Roman},
        {"450ix", NumberForm::Roman},
        {"1101iv", NumberForm::Roman},
    };
    for (const auto& [number, form] : cases)
        EXPECT_EQ(labels::formOf(QString::fromLatin1(number), catalogue), form) << number;
}

TEST(LabelTexts, ListsPrintTheirNumbersInEveryFormAndNoOtherNumber) {
    const QStringList catalogue = catalogueNumbers();
    QStringList prefixes;
    // Forty seeds, each composing a list of eight numbers, with at least two lettered and two
    // roman per list. The prefixes gathered over all seeds must include every form, even none at
    // all.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        const labels::LabelText text = labels::LabelText::compose(catalogue, 8, random);
        SCOPED_TRACE(text.plainText().toStdString());
        ASSERT_EQ(text.printedNumbers.size(), 8);
        ASSERT_EQ(text.printedAs.size(), 8);
        int lettered = 0;
        int roman = 0;
        for (qsizetype i = 0; i < text.printedNumbers.size(); ++i) {
            const QString& number = text.printedNumbers[i];
            EXPECT_TRUE(catalogue.contains(number));
            EXPECT_TRUE(text.printedAs[i].endsWith(number)) << text.printedAs[i].toStdString();
            EXPECT_TRUE(text.body.contains(text.printedAs[i]));
            // Removing the number leaves its prefix; for example, "E-471" leaves "E-".
            prefixes << text.printedAs[i].chopped(number.size());
            const NumberForm form = labels::formOf(number, catalogue);
            lettered += form == NumberForm::Lettered;
            roman += form == NumberForm::Roman;
        }
        EXPECT_GE(lettered, 2);
        EXPECT_GE(roman, 2);
        // Shares in per cent and words hold no catalogue number of their own.
        for (const QString& number : foundIn(text.plainText()))
            EXPECT_TRUE(insideAPrintedNumber(number, text.printedNumbers)) << number.toStdString();
    }
    for (const char* prefix : {"E", "E ", "E-", "INS ", ""})
        EXPECT_TRUE(prefixes.contains(QString::fromLatin1(prefix))) << '"' << prefix << '"';
}

// The fixtures are made at text size 56 with index 1 on a 1296 by 968 canvas. The Hard one is made
// twice, to show that the encoded bytes are the same each time.
TEST(LabelFixtures, EachLevelPhotographsTheSameListAndKnowsWhereItIs) {
    const QStringList catalogue = catalogueNumbers();
    LabelSetOptions options;
    options.canvas = QSize(1296, 968);
    QString error;
    std::map<Level, LabelFixture> fixtures;
    for (const Level level : {Level::Clean, Level::Photo, Level::Hard})
        fixtures[level] = LabelFixtureSet::make(catalogue, options, 56, 1, level, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const LabelFixture again = LabelFixtureSet::make(catalogue, options, 56, 1, Level::Hard);

    const LabelFixture& clean = fixtures[Level::Clean];
    // The name holds the text size, the level and a two-digit index.
    EXPECT_EQ(clean.name, "label-56px-clean-01");
    EXPECT_TRUE(clean.encoded.isEmpty());
    for (const auto& [level, fixture] : fixtures) {
        SCOPED_TRACE(labels::nameOf(level).toStdString());
        EXPECT_EQ(fixture.picture.size(), QSize(1296, 968));
        EXPECT_EQ(fixture.text, clean.text) << "every level prints the same list";
        EXPECT_EQ(fixture.printedNumbers, clean.printedNumbers);
        EXPECT_TRUE(QRect(QPoint(), fixture.picture.size()).contains(fixture.area));
        EXPECT_GT(fixture.area.width(), fixture.picture.width() / 4);
        // The table beside the list prints numbers that a stray reading would find.
        const QStringList distractors = foundIn(fixture.besideText);
        EXPECT_TRUE(std::any_of(distractors.begin(), distractors.end(), [&](const QString& n) {
            return !insideAPrintedNumber(n, fixture.printedNumbers);
        }));
    }
    EXPECT_NE(fixtures[Level::Photo].picture, clean.picture);
    EXPECT_FALSE(fixtures[Level::Hard].encoded.isEmpty());
    EXPECT_EQ(again.encoded, fixtures[Level::Hard].encoded) << "the same pictures on every run";
    // The Hard level must cut the ink-to-paper spread below two thirds of Clean. For example, a
    // clean spread of 180 means Hard must be under 120.
    EXPECT_LT(contrastIn(fixtures[Level::Hard].picture, fixtures[Level::Hard].area),
              contrastIn(clean.picture, clean.area) * 2 / 3);

    // Saves the Photo picture to the output folder; nothing is asserted on the file.
    fixtures[Level::Photo].picture.save(
        QDir(testsupport::outputDirectory()).filePath(QStringLiteral("label-photo.png")));
}

TEST(LabelFixtures, WrittenLabelsOpenAsPhotosWithTheirNumbersAndAreaBeside) {
    const QStringList catalogue = catalogueNumbers();
    LabelSetOptions options;
    options.textPixelSizes = {56};
    options.levels = {Level::Clean, Level::Photo};
    options.labelsPerSize = 1;
    QString error;
    // One size, two levels and one label per size give the two fixtures expected.
    const auto fixtures = LabelFixtureSet::makeAll(catalogue, options, &error);
    ASSERT_EQ(fixtures.size(), 2u) << error.toStdString();

    QTemporaryDir folder;
    for (const LabelFixture& fixture : fixtures) {
        ASSERT_TRUE(LabelFixtureSet::write(fixture, folder.path(), &error)) << error.toStdString();
        // Clean fixtures have no encoded bytes and are written as PNG; the others are written as
        // JPEG.
        const QString file =
            QDir(folder.path())
                .filePath(fixture.name + (fixture.encoded.isEmpty() ? ".png" : ".jpg"));
        const platform::Image photo = platform::Image::fromFile(file, &error);
        // Read back, each file must report a stored size of 2592 by 1936.
        EXPECT_EQ(photo.storedSize(), (platform::Size{2592, 1936})) << error.toStdString();
        EXPECT_EQ(LabelFixtureSet::expectedNumbersFor(file), fixture.printedNumbers);
        EXPECT_EQ(LabelFixtureSet::areaFor(file), fixture.area);
    }
    // A file that was never written has no area.
    EXPECT_FALSE(LabelFixtureSet::areaFor(QDir(folder.path()).filePath("none.jpg")));
}

// A type that is not installed would be drawn in another without a word said, and the
// labels would differ from machine to machine.
TEST(LabelFixtures, EveryTypeAPackIsSetInIsInstalled) {
    for (const QString& family : labels::PackStyle::families()) {
        EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString();
        // The family as drawn, without the foundry Qt names where two files give it.
        const QString drawn = QFontInfo(QFont(family)).family().section(QStringLiteral(" ["), 0, 0);
        EXPECT_EQ(drawn, family);
    }
}

TEST(LabelFixtures, TextTooLargeForThePictureIsAnError) {
    LabelSetOptions options;
    options.canvas = QSize(400, 300);
    QString error;
    // Text 300 pixels high on a 400 by 300 canvas must fail: the picture is null and an error is
    // given.
    const LabelFixture label =
        LabelFixtureSet::make(catalogueNumbers(), options, 300, 0, Level::Clean, &error);
    EXPECT_TRUE(label.picture.isNull());
    EXPECT_FALSE(error.isEmpty());
}

TEST(CameraViews, PointsGoToThePhotoAndBackForEveryLevel) {
    const QSize canvas(1296, 968);
    for (const Level level : {Level::Clean, Level::Photo, Level::Hard})
        for (unsigned seed = 1; seed <= 12; ++seed) {
            std::mt19937 random(seed);
            const labels::CameraView view = labels::CameraView::random(level, canvas, random);
            // The points lie near the top-left, the centre and the bottom-right of the canvas.
            // Mapping there and back must return within 0.05 pixel, and the Clean view must leave
            // points exactly where they were.
            for (const QPointF flat : {QPointF(100, 80), QPointF(648, 484), QPointF(1200, 900)}) {
                const QPointF photo = view.toPhoto(flat);
                const QPointF back = view.toFlat(photo);
                EXPECT_NEAR(back.x(), flat.x(), 0.05) << labels::nameOf(level).toStdString();
                EXPECT_NEAR(back.y(), flat.y(), 0.05) << labels::nameOf(level).toStdString();
                if (level == Level::Clean) {
                    EXPECT_EQ(photo, flat);
                }
            }
        }
}
