/*
 * Checks PrintPolarity on labels painted with Qt, copied into 8-bit Leptonica pictures with seeded
 * grain and lit evenly, half shadowed or glared. isLightOnDark must tell light print on dark paper
 * from dark print on light paper. It must hold when the surroundings or the label's own edge could
 * pass for print, and return false for pictures without print, colour pictures and null, while
 * treating one tiny picture as a single square. turnOver is checked pixel by pixel against the
 * mapping its expected values trace, and must accept colour and null pictures without failing.
 */
#include "PrintPolarity.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>
#include <memory>
#include <random>

namespace {

// pixDestroy takes the pointer's address and clears it, so each PixPointer frees its picture when
// it goes out of scope.
struct PixDeleter {
    void operator()(Pix* pix) const { pixDestroy(&pix); }
};
using PixPointer = std::unique_ptr<Pix, PixDeleter>;

enum class Light { Even, ShadowOverHalf, Glare };

struct Label {
    const char* name;
    int paper;
    int ink;
    bool bold;
    Light light;
    // A noise of 18 adds a value from −18 to 18 to each pixel, clamped to 0–255.
    int noise; // gray levels either way
    bool expectedLightPrint;
};

// Five lines of an ingredients list at the size small print has once a photo is shrunk to
// 800 pixels.
QImage printed(const Label& label) {
    // Five 14-pixel lines on baselines 20, 44, 68, 92 and 116 fit inside the 130 rows.
    QImage picture(560, 130, QImage::Format_Grayscale8);
    picture.fill(QColor(label.paper, label.paper, label.paper));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    font.setBold(label.bold);
    painter.setFont(font);
    painter.setPen(QColor(label.ink, label.ink, label.ink));
    const char* lines[] = {"Ingredients: sugar, glucose syrup, cocoa butter, whole milk",
                           "powder, emulsifiers (E471, E322i), acidity regulator: 330,",
                           "colour E150c, thickener INS 415, salt, flavouring, raising",
                           "agent E-500ii, stabiliser (E 407), whey powder (milk), soya",
                           "lecithin, preservative E202, antioxidant E307b, barley malt."};
    int baseline = 20;
    for (const char* line : lines) {
        painter.drawText(8, baseline, QString::fromLatin1(line));
        baseline += 24;
    }
    if (label.light == Light::ShadowOverHalf) {
        // Multiply scales the right half by 110/255: for the shadowed dark-on-light label, paper
        // 220 falls to about 95 and ink 40 to about 17.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(QRect(280, 0, 280, 130), QColor(110, 110, 110));
    } else if (label.light == Light::Glare) {
        // A near-opaque white centre at (200, 60) fading to transparent at radius 70, painted over
        // the print, lightens paper and ink alike near the centre.
        QRadialGradient glare(QPointF(200, 60), 70);
        glare.setColorAt(0, QColor(255, 255, 255, 230));
        glare.setColorAt(1, QColor(255, 255, 255, 0));
        painter.fillRect(picture.rect(), glare);
    }
    return picture;
}

PixPointer asPix(const QImage& picture, int noise) {
    PixPointer pix(pixCreate(picture.width(), picture.height(), 8));
    // A fixed seed gives the same grain on every run; with noise 0 the spread is only 0, so the
    // picture is copied exactly.
    std::mt19937 grain(11);
    std::uniform_int_distribution<int> spread(-noise, noise);
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* line = picture.constScanLine(y);
        for (int x = 0; x < picture.width(); ++x)
            pixSetPixel(pix.get(), x, y,
                        static_cast<l_uint32>(std::clamp(line[x] + spread(grain), 0, 255)));
    }
    return pix;
}

} // namespace

TEST(PrintPolarity, TellsLightPrintOnDarkLabelsFromDarkPrintOnLightOnes) {
    const Label labels[] = {
        {"black on white", 245, 20, false, Light::Even, 0, false},
        {"white on navy", 50, 240, false, Light::Even, 0, true},
        {"bold black on cream", 235, 30, true, Light::Even, 0, false},
        {"bold yellow on red", 70, 210, true, Light::Even, 0, true},
        {"dark on light, half in shadow", 220, 40, false, Light::ShadowOverHalf, 0, false},
        {"light on dark, half in shadow", 70, 230, false, Light::ShadowOverHalf, 0, true},
        {"dark on light under glare", 200, 60, false, Light::Glare, 0, false},
        {"light on dark under glare", 40, 200, false, Light::Glare, 0, true},
        {"faded dark print, heavy grain", 180, 110, false, Light::Even, 18, false},
        {"faded light print, heavy grain", 60, 130, false, Light::Even, 18, true},
    };
    for (const Label& label : labels)
        EXPECT_EQ(PrintPolarity::isLightOnDark(asPix(printed(label), label.noise).get()),
                  label.expectedLightPrint)
            << label.name;
}

// A whole photo read without a selection: a label of dark print on light paper on a dark
// pack whose light stripes could pass for print.
TEST(PrintPolarity, ALightLabelOnADarkStripedPackIsDarkPrint) {
    // A dark 40 pack with 18-row stripes of 170 every 50 rows, and the label's 560×130 print
    // placed at (120, 230) over part of it.
    QImage photo(800, 600, QImage::Format_Grayscale8);
    photo.fill(QColor(40, 40, 40));
    {
        QPainter painter(&photo);
        for (int y = 0; y < 600; y += 50)
            painter.fillRect(QRect(0, y, 800, 18), QColor(170, 170, 170));
        const QImage label = printed({"label", 240, 30, false, Light::Even, 0, false});
        painter.drawImage(QPoint(120, 230), label);
    }
    EXPECT_FALSE(PrintPolarity::isLightOnDark(asPix(photo, 6).get()));
}

// An area selected a little wider than a label whose print stands a line's height in from its
// edge: the squares along the edge hold the label's paper and a thin band of the pack round
// it, no print of either tone.
TEST(PrintPolarity, ALabelsEdgeInsideTheSelectionIsNotPrint) {
    const struct {
        const char* name;
        int pack;
        Label label;
    } selections[] = {
        {"light print, darker pack", 25, {"white on green", 70, 240, false, Light::Even, 0, true}},
        {"bold light print, darker pack",
         25,
         {"bold cream on brown", 75, 225, true, Light::Even, 0, true}},
        {"dark print, lighter pack", 250, {"black on grey", 190, 20, false, Light::Even, 0, false}},
    };
    for (const int band : {3, 6, 9}) {
        for (const auto& selection : selections) {
            const QImage print = printed(selection.label);
            const int margin = 28;
            // For a band of 3 the area is 622×192: the pack shows only in the outer 3 pixels, and
            // 28 pixels of the label's paper separate it from the print.
            QImage area(print.width() + 2 * (band + margin), print.height() + 2 * (band + margin),
                        QImage::Format_Grayscale8);
            area.fill(QColor(selection.pack, selection.pack, selection.pack));
            {
                QPainter painter(&area);
                const int paper = selection.label.paper;
                painter.fillRect(area.rect().adjusted(band, band, -band, -band),
                                 QColor(paper, paper, paper));
                painter.drawImage(QPoint(band + margin, band + margin), print);
            }
            EXPECT_EQ(PrintPolarity::isLightOnDark(asPix(area, 4).get()),
                      selection.label.expectedLightPrint)
                << selection.name << ", a band of " << band << " pixels";
        }
    }
}

TEST(PrintPolarity, PicturesWithoutPrintAreTakenAsTheyAre) {
    // Uniform dark gray with no marks must be read as dark print, the default.
    const PixPointer paper(pixCreate(300, 200, 8));
    pixSetAllArbitrary(paper.get(), 60);
    EXPECT_FALSE(PrintPolarity::isLightOnDark(paper.get())) << "dark paper alone";
    // Smaller than one square: read as one.
    const PixPointer tiny(pixCreate(8, 8, 8));
    pixSetAllArbitrary(tiny.get(), 40);
    // PIX_SET sets every bit, so the 3×3 square at (2, 2) becomes 255 on a background of 40.
    pixRasterop(tiny.get(), 2, 2, 3, 3, PIX_SET, nullptr, 0, 0);
    EXPECT_TRUE(PrintPolarity::isLightOnDark(tiny.get())) << "a light mark on dark";
    // A 32-bit picture is not gray and is never reported as light print, nor is a null one.
    const PixPointer colour(pixCreate(300, 200, 32));
    EXPECT_FALSE(PrintPolarity::isLightOnDark(colour.get())) << "not gray";
    EXPECT_FALSE(PrintPolarity::isLightOnDark(nullptr));
}

TEST(PrintPolarity, TurningOverPutsThePaperAtItsToneAndStretchesThePrint) {
    // Paper of 40 covering most of the picture, print of 90 and of 250, a darker speck of 20.
    const PixPointer label(pixCreate(40, 20, 8));
    pixSetAllArbitrary(label.get(), 40);
    pixSetPixel(label.get(), 1, 1, 90);
    pixSetPixel(label.get(), 2, 1, 250);
    pixSetPixel(label.get(), 3, 1, 20);
    // The expected values trace as 200 − 1.5 × (value − 40), with results below 0 held at 0: 90
    // gives 125, 250 gives 0 (−115 held at 0) and 20 gives 230.
    PrintPolarity::turnOver(label.get(), 200, 1.5);
    const struct {
        int x;
        l_uint32 expected;
    } pixels[] = {{0, 200}, {1, 125}, {2, 0}, {3, 230}};
    for (const auto& pixel : pixels) {
        l_uint32 value = 0;
        pixGetPixel(label.get(), pixel.x, 1, &value);
        EXPECT_EQ(value, pixel.expected) << pixel.x;
    }
    // Only needs to return without failing for a colour picture and for null; no pixels are
    // checked.
    const PixPointer colour(pixCreate(4, 4, 32));
    PrintPolarity::turnOver(colour.get(), 200, 1.5);
    PrintPolarity::turnOver(nullptr, 200, 1.5);
}
