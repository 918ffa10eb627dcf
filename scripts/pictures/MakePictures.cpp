// Draws the application's pictures: the navigation bar background, the tab icons, the
// start-up screen's background and badge, the halal status pictures, and the scan screens'
// overlay, crop handle and badges. Run through scripts/make-pictures.sh; the pictures are
// kept in Resources/.
#include "ScanPictures.h"
#include "StatusBlocks.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

// The accent colour, used here only for the start-up background's glow.
const QColor Accent(207, 3, 119);

QImage canvas(int width, int height) {
    // Premultiplied ARGB with a transparent fill, so areas left unpainted stay clear in the saved
    // PNG.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void begin(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The bar: a deep accent gradient with the glassy upper half of the phone's bars.
QImage navigationBar() {
    QImage image = canvas(320, 44);
    QPainter p(&image);
    begin(p);
    // The stops at 0.49 and 0.5 make a hard step halfway down. This step is the glassy upper half.
    QLinearGradient fill(0, 0, 0, 44);
    fill.setColorAt(0.0, QColor(226, 62, 150));
    fill.setColorAt(0.49, QColor(196, 18, 112));
    fill.setColorAt(0.5, QColor(172, 2, 98));
    fill.setColorAt(1.0, QColor(132, 0, 74));
    p.fillRect(image.rect(), fill);
    // A soft light from the left edge, so the bar reads as lit, not flat.
    QLinearGradient sheen(0, 0, 320, 0);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 40));
    sheen.setColorAt(0.6, QColor(255, 255, 255, 0));
    // The sheen covers only the top 22 of the 44 rows, and it fades out by 0.6 of the width.
    p.fillRect(QRect(0, 0, 320, 22), sheen);
    // A one-pixel light line on the top row and a dark one on the bottom row.
    p.fillRect(QRect(0, 0, 320, 1), QColor(255, 150, 205));
    p.fillRect(QRect(0, 43, 320, 1), QColor(70, 0, 40));
    return image;
}

// Tab icons are white shapes on clear: the tab bar tints them by their alpha.
QImage ingredientsIcon() {
    QImage image = canvas(30, 30);
    QPainter p(&image);
    begin(p);
    QPainterPath flask;
    flask.moveTo(11, 3);
    flask.lineTo(19, 3);
    flask.lineTo(19, 5);
    flask.lineTo(18, 5);
    flask.lineTo(18, 12);
    flask.lineTo(26, 25);
    flask.quadTo(27.5, 28, 24, 28);
    flask.lineTo(6, 28);
    flask.quadTo(2.5, 28, 4, 25);
    flask.lineTo(12, 12);
    flask.lineTo(12, 5);
    flask.lineTo(11, 5);
    flask.closeSubpath();
    // The flask is stroked as an outline; only the liquid below is filled.
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flask);
    // The liquid, with two bubbles left clear.
    QPainterPath liquid;
    liquid.moveTo(8.5, 19);
    liquid.lineTo(21.5, 19);
    liquid.lineTo(25, 25.5);
    liquid.quadTo(25.5, 27, 23.5, 27);
    liquid.lineTo(6.5, 27);
    liquid.quadTo(4.5, 27, 5, 25.5);
    liquid.closeSubpath();
    p.fillPath(liquid, Qt::white);
    // Clear mode erases whatever the shape covers, whatever the brush colour, so the bubbles
    // become holes in the liquid. The black brush only gives the ellipses something to fill.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(12, 23.5), 1.8, 1.8);
    p.drawEllipse(QPointF(18, 22), 1.3, 1.3);
    return image;
}

QImage searchIcon() {
    QImage image = canvas(30, 30);
    QPainter p(&image);
    begin(p);
    p.setPen(QPen(Qt::white, 3.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12.5, 12.5), 8, 8);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(26, 26));
    return image;
}

QImage scanIcon() {
    QImage image = canvas(30, 30);
    QPainter p(&image);
    begin(p);
    QPainterPath body;
    body.addRoundedRect(QRectF(2, 8, 26, 18), 3.5, 3.5);
    body.addRoundedRect(QRectF(10, 4.5, 10, 5), 1.5, 1.5);
    // simplified merges the body and the top bump into one outline, so their overlap is filled as
    // a single area.
    p.fillPath(body.simplified(), Qt::white);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // A disc of radius 6.5 is erased, then a white disc of radius 4 is painted back. This leaves a
    // white lens inside a clear ring. Without switching back to SourceOver the white disc would
    // erase too. Clear mode then returns for the small dot.
    p.drawEllipse(QPointF(15, 17), 6.5, 6.5);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(15, 17), 4, 4);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawEllipse(QPointF(23.5, 11.5), 1.4, 1.4);
    return image;
}

QImage settingsIcon() {
    QImage image = canvas(30, 30);
    QPainter p(&image);
    begin(p);
    const QPointF centre(15, 15);
    QPainterPath gear;
    const int teeth = 8;
    // The loop takes 16 steps of pi/8 each, a full turn. Even steps sit at radius 13.5 and form
    // teeth; odd steps sit at radius 10 and form gaps. Step 0 runs from -pi/16 to pi/16. Both
    // points of a step lie at one radius, so the lineTo into the next step draws a radial flank.
    for (int i = 0; i < teeth * 2; ++i) {
        // Each tooth is a flat-topped step out from the rim.
        const double a0 = (i - 0.5) * M_PI / teeth;
        const double a1 = (i + 0.5) * M_PI / teeth;
        const double r = i % 2 == 0 ? 13.5 : 10.0;
        const QPointF from(centre.x() + r * std::cos(a0), centre.y() + r * std::sin(a0));
        const QPointF to(centre.x() + r * std::cos(a1), centre.y() + r * std::sin(a1));
        if (i == 0)
            gear.moveTo(from);
        else
            gear.lineTo(from);
        gear.lineTo(to);
    }
    gear.closeSubpath();
    p.fillPath(gear, Qt::white);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Erases the gear's middle, leaving a ring.
    p.drawEllipse(centre, 4.5, 4.5);
    return image;
}

QImage startupBackground() {
    // This picture skips the transparent fill because the base gradient covers every pixel.
    QImage image(320, 460, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    begin(p);
    QLinearGradient base(0, 0, 0, 460);
    base.setColorAt(0, QColor(38, 14, 34));
    base.setColorAt(1, QColor(12, 8, 16));
    p.fillRect(image.rect(), base);
    // The glow fades from alpha 110 at its centre to 0 at radius 220, over the base.
    QRadialGradient glow(QPointF(160, 170), 220);
    glow.setColorAt(0, QColor(Accent.red(), Accent.green(), Accent.blue(), 110));
    glow.setColorAt(1, QColor(Accent.red(), Accent.green(), Accent.blue(), 0));
    p.fillRect(image.rect(), glow);
    return image;
}

// The badge: a round accent seal with the letter E and a tick.
QImage startupBadge() {
    QImage image = canvas(120, 120);
    QPainter p(&image);
    begin(p);
    QRadialGradient seal(QPointF(48, 40), 70);
    seal.setColorAt(0, QColor(240, 70, 160));
    seal.setColorAt(1, QColor(150, 0, 85));
    p.setPen(QPen(QColor(255, 255, 255, 230), 4));
    p.setBrush(seal);
    p.drawEllipse(QRectF(6, 6, 108, 108));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(14, 14, 92, 92));

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(64);
    font.setBold(true);
    p.setFont(font);
    // The E is drawn twice. A translucent dark copy sits in a rect centred at (57, 60), and the
    // white one in a rect centred at (56, 56). The copy therefore shows as a shadow 1 px right and
    // 4 px down.
    p.setPen(QColor(90, 0, 50, 120));
    p.drawText(QRectF(0, 3, 114, 114), Qt::AlignCenter, QStringLiteral("E"));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 112, 112), Qt::AlignCenter, QStringLiteral("E"));

    p.setPen(QPen(QColor(255, 255, 255), 3));
    // A smaller green disc with a white rim overlaps the seal's lower right, ready for the tick.
    p.setBrush(QColor(40, 170, 90));
    p.drawEllipse(QRectF(78, 78, 34, 34));
    p.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(86, 95), QPointF(92, 101), QPointF(104, 87)}));
    return image;
}

// Each written path goes to stdout; a failure goes to stderr.
bool save(const QImage& image, const QDir& folder, const char* name) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // The application object is made before any painting, since the text drawn with QFont needs
    // it.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESOURCE_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // The && chain stops at the first failed save. Later pictures are then not written, and the
    // exit code is 1.
    const bool written =
        save(navigationBar(), folder, "NavBarBg.png") &&
        save(ingredientsIcon(), folder, "TabIngredients.png") &&
        save(searchIcon(), folder, "TabSearch.png") && save(scanIcon(), folder, "TabScan.png") &&
        save(settingsIcon(), folder, "TabSettings.png") &&
        save(startupBackground(), folder, "StartupBackground.png") &&
        save(startupBadge(), folder, "StartupBadge.png") &&
        save(StatusBlocks::halal(), folder, "BlockHalal.png") &&
        save(StatusBlocks::haram(), folder, "BlockHaram.png") &&
        save(StatusBlocks::mushbooh(), folder, "BlockMushbooh.png") &&
        save(StatusBlocks::unknown(), folder, "BlockUnknown.png") &&
        save(ScanPictures::cameraOverlay(), folder, "CameraOverlay.png") &&
        save(ScanPictures::cropEdge(), folder, "CropEdge.png") &&
        save(ScanPictures::cameraBadge(), folder, "ScanCameraBadge.png") &&
        save(ScanPictures::noCameraBadge(), folder, "ScanNoCameraBadge.png") &&
        save(ScanPictures::readingBadge(), folder, "ScanReadingBadge.png") &&
        save(ScanPictures::nothingFoundBadge(), folder, "ScanNothingFoundBadge.png") &&
        save(ScanPictures::failedBadge(), folder, "ScanFailedBadge.png");
    return written ? 0 : 1;
}
