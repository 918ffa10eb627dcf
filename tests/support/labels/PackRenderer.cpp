/*
 * Renders a flat pack picture. The ingredients list is laid out as a rich-text document sized to
 * the canvas and placed at a random spot inside the margins. When nutrition is given, a table and
 * a barcode are placed on free sides beside the list, and their padded union becomes the paper
 * panel; without nutrition the panel is the whole canvas. Painting runs background, panel, list,
 * table, barcode, all from one random sequence, so the picture for a seed depends on this order of
 * draws.
 */
#include "labels/PackRenderer.h"

#include "labels/Random.h"

#include "labels/PackBackground.h"

#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace labels {

namespace {

// Type sizes are given for this side length; render scales them by the canvas's longer side over
// it.
constexpr double kReferenceSide = 2592;

// The margin is cleared so the document's size is exactly its text, which the placement rectangles
// rely on.
void prepare(QTextDocument& document, const QFont& font, const QString& html, double width) {
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setHtml(html);
    document.setTextWidth(width);
}

QString ingredientsHtml(const LabelText& text, const PackStyle& style) {
    return QStringLiteral("<div align=\"%1\" style=\"color:%2\"><b>%3</b> %4</div>")
        .arg(style.justified ? QStringLiteral("justify") : QStringLiteral("left"), style.ink.name(),
             text.heading.toHtmlEscaped(), text.bodyHtml);
}

QString nutritionHtml(const NutritionText& nutrition, const PackStyle& style) {
    return QStringLiteral("<div style=\"color:%1\">%2</div>").arg(style.ink.name(), nutrition.html);
}

// Where a block of `size` goes on `side` of `list`, `gap` away, shifted along the side.
QRectF besideList(const QRectF& list, QSizeF size, PackStyle::Side side, double gap, double shift) {
    switch (side) {
    case PackStyle::Side::Below:
        return {QPointF(list.left() + shift, list.bottom() + gap), size};
    case PackStyle::Side::Above:
        return {QPointF(list.left() + shift, list.top() - gap - size.height()), size};
    case PackStyle::Side::Right:
        return {QPointF(list.right() + gap, list.top() + shift), size};
    case PackStyle::Side::Left:
        break;
    }
    return {QPointF(list.left() - gap - size.width(), list.top() + shift), size};
}

// How much of a block placed on `side` the picture shows, from 0 to 1.
double shownShare(const QRectF& block, QSize canvas) {
    // The share of the block's area inside the canvas: a 200×100 block with 100 pixels past the
    // right edge scores 0.5.
    const QRectF shown = block & QRectF(QPointF(), canvas);
    return shown.isEmpty() ? 0 : shown.width() * shown.height() / (block.width() * block.height());
}

// The first side, starting from the style's, where at least half of the block shows.
std::optional<QRectF> placeBeside(const QRectF& list, QSizeF size, PackStyle::Side preferred,
                                  double gap, QSize canvas, const QList<QRectF>& taken) {
    // Sides are tried in enum order from the preferred one, wrapping round: a preferred Above
    // tries Above, Left, Below, Right. A block must not intersect any taken rectangle.
    for (int turn = 0; turn < 4; ++turn) {
        const auto side = static_cast<PackStyle::Side>((static_cast<int>(preferred) + turn) % 4);
        const QRectF block = besideList(list, size, side, gap, 0);
        const bool free = std::none_of(taken.begin(), taken.end(),
                                       [&](const QRectF& t) { return t.intersects(block); });
        if (free && shownShare(block, canvas) >= 0.5)
            return block;
    }
    return std::nullopt;
}

// A product barcode: bars of one to four modules and the thirteen digits below.
void paintBarcode(QPainter& painter, const QRectF& where, const QFont& font, QColor ink,
                  std::mt19937& random) {
    // The barcode is 95 modules wide. Bars of 1 to 4 modules alternate dark and light, starting
    // dark, and the last bar is cut at the right edge.
    const double module = where.width() / 95;
    const double barHeight = where.height() * 0.78;
    double x = where.left();
    bool dark = true;
    while (x < where.right()) {
        const double width = module * static_cast<double>(1 + random() % 4);
        if (dark)
            painter.fillRect(QRectF(x, where.top(), std::min(width, where.right() - x), barHeight),
                             ink);
        x += width;
        dark = !dark;
    }
    QString digits;
    for (int i = 0; i < 13; ++i)
        digits += QChar(u'0' + static_cast<char16_t>(random() % 10));
    // Inserting at 7 before 1 keeps the first position valid, giving groups of 1, 6 and 6 digits.
    digits.insert(7, QLatin1Char(' '));
    digits.insert(1, QLatin1Char(' '));
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(
        QRectF(where.left(), where.top() + barHeight, where.width(), where.height() - barHeight),
        Qt::AlignCenter, digits);
}

} // namespace

FlatPack PackRenderer::render(const LabelText& text, const NutritionText* nutrition,
                              const PackStyle& style, int textPixelSize, QSize canvas,
                              std::mt19937& random, QString* error) {
    // A 1296×972 canvas gives a scale of 0.5, so 40 px type becomes 20 px; the size never drops
    // below 6 px.
    const double scale = std::max(canvas.width(), canvas.height()) / kReferenceSide;
    const int pixels = std::max(6, static_cast<int>(std::lround(textPixelSize * scale)));
    QFont font(style.fontFamily);
    font.setPixelSize(pixels);
    font.setBold(style.bold);

    const bool portrait = canvas.height() > canvas.width();
    const double margin = 0.04 * std::min(canvas.width(), canvas.height());
    const double widest = canvas.width() - 2 * margin;
    // With nutrition the list takes a share of the width, 0.2 more on a portrait canvas, to leave
    // room beside it. Without nutrition it spans the width inside the margins.
    double width =
        nutrition
            ? std::min(widest, canvas.width() * (style.blockWidthShare + (portrait ? 0.2 : 0)))
            : widest;
    QTextDocument list;
    prepare(list, font, ingredientsHtml(text, style), width);
    // A list too tall at the narrower width is laid out once more at full width before render
    // gives up.
    if (list.size().height() > canvas.height() - 2 * margin && width < widest)
        prepare(list, font, ingredientsHtml(text, style), width = widest);
    const double height = list.size().height();
    if (height > canvas.height() - 2 * margin) {
        if (error)
            *error = QStringLiteral("the label text needs %1 pixels of height, the picture "
                                    "offers %2")
                         .arg(height)
                         .arg(canvas.height() - 2 * margin);
        return {};
    }

    FlatPack pack;
    // The list's top-left is drawn anywhere that still keeps the whole list inside the margins.
    pack.ingredients =
        QRectF(margin + between(random, 0, widest - width),
               margin + between(random, 0, canvas.height() - 2 * margin - height), width, height);
    // Blocks stay at least three lines' height, or 6 % of the longer side, away from the list.
    const double gap = std::max(3.0 * pixels, 0.06 * std::max(canvas.width(), canvas.height()));

    QFont small = font;
    small.setPixelSize(std::max(6, static_cast<int>(pixels * style.nutritionSizeShare)));
    small.setBold(false);
    QTextDocument table;
    QRectF panel(QPointF(), canvas);
    std::optional<QRectF> tablePlace;
    std::optional<QRectF> barcodePlace;
    if (nutrition) {
        prepare(table, small, nutritionHtml(*nutrition, style), 0.45 * canvas.width());
        // The table is laid out first at 45 % of the width, then narrowed to its ideal width so it
        // is no wider than its widest row.
        table.setTextWidth(table.idealWidth());
        tablePlace =
            placeBeside(pack.ingredients, table.size(), style.nutritionSide, gap, canvas, {});
        if (tablePlace)
            pack.others << *tablePlace;
        const QSizeF barcode(95 * std::max(2.0, 3 * scale), 0.09 * canvas.height());
        // The Side values step round the list, so adding 2 gives the opposite side: Below↔Above
        // and Right↔Left.
        const auto opposite =
            static_cast<PackStyle::Side>((static_cast<int>(style.nutritionSide) + 2) % 4);
        barcodePlace = placeBeside(pack.ingredients, barcode, opposite, gap, canvas, pack.others);
        if (barcodePlace)
            pack.others << *barcodePlace;
        const double padding =
            std::max<double>(pixels, 0.02 * std::min(canvas.width(), canvas.height()));
        panel = pack.ingredients;
        for (const QRectF& other : pack.others)
            panel |= other;
        panel.adjust(-padding, -padding, padding, padding);
    }

    pack.picture = QImage(canvas, QImage::Format_RGB32);
    QPainter painter(&pack.picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PackBackground::paint(painter, canvas, style, random);
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.paper);
    // The panel is drawn before the text, so the list, table and barcode sit on the paper.
    painter.drawRoundedRect(panel, 0.01 * canvas.width(), 0.01 * canvas.width());

    const auto draw = [&painter](QTextDocument& document, QPointF at) {
        painter.save();
        // drawContents paints from the origin, so the painter is moved to the block's corner and
        // restored afterwards.
        painter.translate(at);
        document.drawContents(&painter);
        painter.restore();
    };
    draw(list, pack.ingredients.topLeft());
    if (tablePlace)
        draw(table, tablePlace->topLeft());
    if (barcodePlace)
        paintBarcode(painter, *barcodePlace, small, style.ink, random);
    return pack;
}

} // namespace labels
