// The few tests that run the real engine, on a small picture: the engine is slow under the
// sanitizers. Recall over whole label photos is measured by the scan benchmark instead.
#include "OcrController.h"
#include "Platform/Folders.h"
#include "TesseractEngine.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Two short lines of print, one in the top half and one in the bottom half.
platform::Image twoLines() {
    QImage picture(1000, 500, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(60, 120, QStringLiteral("Acidity regulator (E330), salt."));
    painter.drawText(60, 380, QStringLiteral("Colour: E100, preservative E200."));
    return platform::Image(picture);
}

// The same two lines in faded ink, with the shadow of a phone over their right half: in the
// shadow the ink is darker than the paper beside it, yet brighter than the paper in the light.
platform::Image twoLinesHalfInShadow() {
    QImage picture(1000, 500, QImage::Format_RGB32);
    picture.fill(QColor(200, 200, 200));
    QPainter painter(&picture);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(QColor(120, 120, 120));
    painter.drawText(60, 120, QStringLiteral("Acidity regulator (E330), salt."));
    painter.drawText(60, 380, QStringLiteral("Colour: E100, preservative E200."));
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(QRect(480, 0, 520, 500), QColor(110, 110, 110));
    return platform::Image(picture);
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
