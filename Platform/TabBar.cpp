/*
 * Draws a bar of equal-width items over a dark glossy fill, each with a tinted icon above its
 * title. The selected item gets a faint rounded glow, a blue-gradient icon and white text. A touch
 * release is mapped to an item by itemAt() and emitted as itemTapped. A tap does not change the
 * selection; setSelectedIndex() must be called for that.
 */
#include "Platform/TabBar.h"

#include "Platform/Font.h"
#include "Platform/GlossyFill.h"
#include "Platform/GraphicsContext.h"
#include "Platform/Window.h"

#include <QLinearGradient>

namespace platform {

namespace {

// The icon's shape filled with a paint: the picture's alpha is all that counts.
QImage tinted(const QImage& icon, const QBrush& paint, QSize size) {
    // KeepAspectRatio can leave the result smaller than size on one side, which is why drawItem()
    // centres it. SourceIn keeps the icon's alpha and replaces its colour with the paint.
    QImage shape = icon.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&shape);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(shape.rect(), paint);
    return shape;
}

} // namespace

TabBar::TabBar() {
    setFrame(Rect(0, 0, Window::Width, Height));
}

// Setting the items does not touch selected_, so an old index may now point past the end.
void TabBar::setItems(std::vector<Item> items) {
    items_ = std::move(items);
    update();
}

// No range check is made; an index outside the items highlights none of them.
void TabBar::setSelectedIndex(int index) {
    selected_ = index;
    update();
}

Rect TabBar::frameOfItem(int index) const {
    // Example: a width of 320 with 4 items gives cells 80 wide, so item 2 starts at x 160. With no
    // items, one cell spans the whole bar.
    const float width =
        items_.empty() ? bounds().width() : bounds().width() / static_cast<float>(items_.size());
    return Rect(width * static_cast<float>(index), 0, width, bounds().height());
}

int TabBar::itemAt(Point point) const {
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        if (frameOfItem(i).contains(point))
            return i;
    }
    // -1 means the point lies in no cell, for instance below the bar or past its last item.
    return -1;
}

void TabBar::drawRect(const Rect& rect) {
    QPainter& p = GraphicsContext::current()->painter();
    const GlossyFill gloss{QColor(62, 62, 62), QColor(32, 32, 32), QColor(12, 12, 12),
                           QColor(0, 0, 0)};
    // The four colours run from the top of the drawn rect to its bottom.
    const QLinearGradient fill = gloss.gradient({0, 0}, {0, rect.height()});
    p.fillRect(rect.toQt(), fill);
    // A lighter one-point line along the top edge.
    p.fillRect(QRectF(0, 0, rect.width(), 1), QColor(90, 90, 90));
    for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        drawItem(p, i);
}

void TabBar::drawItem(QPainter& p, int index) const {
    const QRectF cell = frameOfItem(index).toQt();
    const bool selected = index == selected_;
    if (selected) {
        const QRectF glow = cell.adjusted(2, 2, -2, -2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 36));
        p.drawRoundedRect(glow, 4, 4);
    }
    const Item& item = items_[static_cast<size_t>(index)];
    const QSize iconSize(30, 30);
    // The 30×30 icon box is centred across the cell and sits 3 points below its top. The 13-point
    // title line ends 2 points above the cell's bottom.
    const QRectF iconBox(cell.center().x() - iconSize.width() / 2.0, cell.top() + 3,
                         iconSize.width(), iconSize.height());
    if (!item.icon.isNull()) {
        QLinearGradient lit(iconBox.topLeft(), iconBox.bottomLeft());
        lit.setColorAt(0, QColor(150, 220, 255));
        lit.setColorAt(0.5, QColor(40, 160, 245));
        lit.setColorAt(1, QColor(10, 110, 220));
        const QImage shape =
            tinted(item.icon.uprightPixels(),
                   selected ? QBrush(lit) : QBrush(QColor(150, 150, 150)), iconSize);
        // Centres the scaled shape in the box, since its aspect ratio may leave it narrower or
        // shorter than 30.
        p.drawImage(QPointF(iconBox.center().x() - shape.width() / 2.0,
                            iconBox.center().y() - shape.height() / 2.0),
                    shape);
    }
    p.setFont(Font::boldSystemFontOfSize(10));
    p.setPen(selected ? Qt::white : QColor(150, 150, 150));
    p.drawText(QRectF(cell.left(), cell.bottom() - 15, cell.width(), 13), Qt::AlignCenter,
               item.title);
}

void TabBar::touchesBegan(const std::vector<Touch>&, const Event&) {}

void TabBar::touchesEnded(const std::vector<Touch>& touches, const Event&) {
    const int index = itemAt(touches.front().locationInView(this));
    // Only taps that land on an item emit anything.
    if (index >= 0)
        emit itemTapped(index);
}

} // namespace platform
