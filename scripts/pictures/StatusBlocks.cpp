/*
 * Draws each status picture as a transparent 88-pixel square. block creates the image and its
 * painter, then paints three layers in a fixed order: the stacked shadow, the gradient tile with
 * its sheen, and last the symbol passed in as a callback. Later layers cover earlier ones, so the
 * symbol always lies on top. The four public functions differ only in their palette and their
 * callback. The callback either strokes a path through strokeSymbol or centres one bold character
 * through drawGlyph.
 */
#include "StatusBlocks.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace StatusBlocks {

namespace {

constexpr int Side = 88;
// The tile leaves 5 pixels on the left, right and top sides (4 on top) but 6 below it, since 4 +
// 78 = 82 of 88, which gives the downward shadow its room.
const QRectF Tile(5, 4, 78, 78);
constexpr qreal Corner = 16;

struct Palette {
    QColor light;
    QColor dark;
    QColor edge;
};

void begin(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A soft shadow under the tile, so it sits on a white row and on the dark screen alike.
void drawShadow(QPainter& p) {
    // Four rectangles of the same faint black overlap near the tile and thin out away from it, so
    // the shadow fades outward. At step 4 the rectangle grows by 2 on each side, and its top moves
    // 2.4 down and its bottom 3.6 down.
    for (int step = 4; step >= 1; --step) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 14));
        p.drawRoundedRect(Tile.adjusted(-step * 0.5, step * 0.6, step * 0.5, step * 0.9),
                          Corner + step * 0.5, Corner + step * 0.5);
    }
}

// The glassy tile: a vertical gradient, a darker rim and a light sheen over the top.
void drawTile(QPainter& p, const Palette& palette) {
    QLinearGradient fill(Tile.topLeft(), Tile.bottomLeft());
    fill.setColorAt(0, palette.light);
    fill.setColorAt(1, palette.dark);
    p.setPen(QPen(palette.edge, 2));
    p.setBrush(fill);
    // Inset by 1 so the 2-pixel rim pen, which is centred on the outline, stays inside Tile.
    p.drawRoundedRect(Tile.adjusted(1, 1, -1, -1), Corner, Corner);

    QPainterPath sheen;
    // The sheen covers the upper half only. Its top and sides are inset by 4, and its bottom is
    // pulled up by half the height (39), so it ends at y 43.
    sheen.addRoundedRect(Tile.adjusted(4, 4, -4, -Tile.height() / 2), Corner - 4, Corner - 4);
    // The gradient runs from the tile top to its centre line, fading the white from alpha 110 to
    // 10 down the sheen.
    QLinearGradient light(Tile.topLeft(), QPointF(Tile.left(), Tile.center().y()));
    light.setColorAt(0, QColor(255, 255, 255, 110));
    light.setColorAt(1, QColor(255, 255, 255, 10));
    p.fillPath(sheen, light);
}

// White strokes with a faint dark outline below them, so they lift off the tile.
void strokeSymbol(QPainter& p, const QPainterPath& path, qreal width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 60), width + 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The dark copy is drawn first, 1 pixel wider and 1.5 lower, so the white stroke painted after
    // it leaves only a rim of shadow showing below.
    p.drawPath(path.translated(0, 1.5));
    p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void drawGlyph(QPainter& p, const QString& glyph) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(60);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 60));
    // The same shadow-then-white order as strokeSymbol, applied to text centred in the tile.
    p.drawText(Tile.translated(0, 1.5), Qt::AlignCenter, glyph);
    p.setPen(Qt::white);
    p.drawText(Tile, Qt::AlignCenter, glyph);
}

QImage block(const Palette& palette, const std::function<void(QPainter&)>& symbol) {
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    // The tile does not reach the image corners or edges, so the fill keeps everything outside the
    // shadow transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    begin(p);
    drawShadow(p);
    drawTile(p, palette);
    symbol(p);
    return image;
}

} // namespace

QImage halal() {
    // The palette runs light, dark, edge. The tick points are image pixels, so the 25–63 span sits
    // inside the tile's 5–83.
    return block({QColor(74, 196, 98), QColor(22, 128, 52), QColor(14, 96, 38)}, [](QPainter& p) {
        QPainterPath tick;
        tick.moveTo(25, 44);
        tick.lineTo(38, 57);
        tick.lineTo(63, 29);
        strokeSymbol(p, tick, 10);
    });
}

QImage haram() {
    return block({QColor(236, 82, 72), QColor(168, 20, 24), QColor(122, 10, 14)}, [](QPainter& p) {
        QPainterPath cross;
        cross.moveTo(28, 27);
        cross.lineTo(60, 59);
        cross.moveTo(60, 27);
        cross.lineTo(28, 59);
        strokeSymbol(p, cross, 10);
    });
}

QImage mushbooh() {
    return block({QColor(252, 196, 64), QColor(222, 128, 8), QColor(168, 92, 0)},
                 [](QPainter& p) { drawGlyph(p, QStringLiteral("!")); });
}

QImage unknown() {
    return block({QColor(170, 176, 186), QColor(100, 108, 122), QColor(72, 78, 90)},
                 [](QPainter& p) { drawGlyph(p, QStringLiteral("?")); });
}

} // namespace StatusBlocks
