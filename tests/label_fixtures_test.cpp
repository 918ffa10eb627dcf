#include "IngredientDataController.h"
#include "Platform/Image.h"
#include "labels/LabelFixtureSet.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using labels::LabelFixture;
using labels::LabelFixtureSet;
using labels::LabelSetOptions;

namespace {

QStringList catalogueNumbers() {
    testsupport::installCatalogue();
    QStringList numbers;
    for (const Ingredient& ingredient : IngredientDataController().loadAllIngredients())
        numbers << ingredient.number();
    return numbers;
}

} // namespace

TEST(LabelFixtures, ALabelPrintsCatalogueNumbersTheSameWayOnEveryRun) {
    const QStringList catalogue = catalogueNumbers();
    const LabelSetOptions options;
    QString error;
    const LabelFixture clean = LabelFixtureSet::make(catalogue, options, 40, 1, false, &error);
    const LabelFixture degraded = LabelFixtureSet::make(catalogue, options, 40, 1, true, &error);
    const LabelFixture again = LabelFixtureSet::make(catalogue, options, 40, 1, true, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    EXPECT_EQ(clean.name, "label-40px-clean-01");
    EXPECT_EQ(clean.picture.size(), QSize(2592, 1936));
    EXPECT_EQ(degraded.picture.size(), QSize(2592, 1936));
    EXPECT_EQ(clean.printedNumbers.size(), options.numbersPerLabel);
    for (const QString& number : clean.printedNumbers) {
        EXPECT_TRUE(catalogue.contains(number)) << number.toStdString();
        EXPECT_TRUE(clean.text.contains(number)) << number.toStdString();
    }
    EXPECT_EQ(degraded.text, clean.text) << "a degraded label prints what the clean one does";
    EXPECT_NE(degraded.picture, clean.picture);
    EXPECT_EQ(again.encoded, degraded.encoded);

    const QImage crop = degraded.picture.copy(0, 700, 1400, 500);
    crop.save(QDir(testsupport::outputDirectory()).filePath(QStringLiteral("label-degraded.png")));
}

TEST(LabelFixtures, WrittenLabelsOpenAsPhotosWithTheirNumbersBeside) {
    const QStringList catalogue = catalogueNumbers();
    LabelSetOptions options;
    options.textPixelSizes = {56};
    options.labelsPerSize = 1;
    QString error;
    const auto fixtures = LabelFixtureSet::makeAll(catalogue, options, &error);
    ASSERT_EQ(fixtures.size(), 2u) << error.toStdString();

    QTemporaryDir folder;
    for (const LabelFixture& fixture : fixtures) {
        ASSERT_TRUE(LabelFixtureSet::write(fixture, folder.path(), &error)) << error.toStdString();
        const QString file =
            QDir(folder.path()).filePath(fixture.name + (fixture.degraded ? ".jpg" : ".png"));
        const platform::Image photo = platform::Image::fromFile(file, &error);
        EXPECT_EQ(photo.storedSize(), (platform::Size{2592, 1936})) << error.toStdString();
        EXPECT_EQ(LabelFixtureSet::expectedNumbersFor(file), fixture.printedNumbers);
    }
}

TEST(LabelFixtures, TextTooLargeForThePictureIsAnError) {
    LabelSetOptions options;
    options.canvas = QSize(400, 300);
    QString error;
    const LabelFixture label =
        LabelFixtureSet::make(catalogueNumbers(), options, 72, 0, false, &error);
    EXPECT_TRUE(label.picture.isNull());
    EXPECT_FALSE(error.isEmpty());
}
