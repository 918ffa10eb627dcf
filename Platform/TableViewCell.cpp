/*
 * Draws one table row and tracks its selected and highlighted states. Both states feed a single
 * selectionStrength_ between 0 and 1. showSelection stores it, relights the labels and repaints;
 * drawRect fills the selection gradient at that opacity, under the accessory and the separator.
 * The touch handlers highlight the row while it is pressed, and a release inside it reports the
 * tap to the enclosing TableView, which selects the row. An animated deselection runs fade_ down
 * from the current strength.
 */
#include "Platform/TableViewCell.h"

#include "Platform/Font.h"
#include "Platform/GraphicsContext.h"
#include "Platform/Label.h"
#include "Platform/TableView.h"

#include <QLinearGradient>
#include <QVariantAnimation>

namespace platform {

namespace {
// How long a deselected row's highlight takes to fade out.
constexpr int DeselectionFadeMilliseconds = 300;
} // namespace

TableViewCell::TableViewCell(QWidget* parent) : View(parent) {
    setBackgroundColor(Qt::white);
    // Starts with a 320 by 44 frame; a table sets each shown cell's frame itself.
    setFrame(Rect(0, 0, 320, 44));
}

TableViewCell::TableViewCell(TableViewCellStyle, const QString& reuseIdentifier)
    : TableViewCell(nullptr) {
    // From this constructor's arguments only the reuse identifier is kept.
    reuseIdentifier_ = reuseIdentifier;
}

TableViewCell::~TableViewCell() = default;

Label* TableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = new Label(this);
        textLabel_->setFont(Font::boldSystemFontOfSize(20));
        textLabel_->setBackgroundColor(Qt::transparent);
        // A label made while the row is lit starts highlighted, like the row's other labels.
        textLabel_->setHighlighted(isLit());
        layoutTextLabel();
        textLabel_->show();
    }
    return textLabel_;
}

void TableViewCell::layoutTextLabel() {
    if (!textLabel_)
        return;
    // Example: a 320-wide cell with any accessory gets a label 10 in from the left and 320 - 20 -
    // 30 = 270 wide, leaving the accessory's 30 on the right.
    const float accessory = accessory_ == TableViewCellAccessoryType::None ? 0 : AccessoryWidth;
    const Rect own = bounds();
    textLabel_->setFrame(Rect(10, 0, own.width() - 20 - accessory, own.height()));
}

void TableViewCell::setAccessoryType(TableViewCellAccessoryType type) {
    accessory_ = type;
    layoutTextLabel();
    update();
}

void TableViewCell::setSelectionStyle(TableViewCellSelectionStyle style) {
    selectionStyle_ = style;
    // Reapplies the current strength so that the labels follow the new style at once.
    showSelection(selectionStrength_);
}

void TableViewCell::setSelected(bool selected, bool animated) {
    selected_ = selected;
    // Any running fade stops first, so its later frames cannot overwrite the new state.
    if (fade_)
        fade_->stop();
    // Selecting, or any change without animation, shows the result at once. A highlighted row
    // stays lit even when it is deselected.
    if (!animated || selected) {
        showSelection(selected || highlighted_ ? 1 : 0);
        return;
    }
    // Deselection fades the highlight out.
    if (!fade_) {
        // The animation is made once and kept as a child of the cell; each frame sets the strength
        // directly.
        fade_ = new QVariantAnimation(this);
        fade_->setDuration(DeselectionFadeMilliseconds);
        connect(fade_, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { showSelection(value.toReal()); });
    }
    // The fade starts from the current strength, so a half-faded row carries on from where it is.
    fade_->setStartValue(selectionStrength_);
    fade_->setEndValue(0.0);
    fade_->start();
}

void TableViewCell::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    // Unhighlighting a selected row keeps it lit.
    showSelection(highlighted || selected_ ? 1 : 0);
}

void TableViewCell::showSelection(qreal strength) {
    selectionStrength_ = strength;
    // On the selection colour every label of the row draws in its highlighted colour.
    for (Label* label : findChildren<Label*>())
        label->setHighlighted(isLit());
    update();
}

bool TableViewCell::isLit() const {
    // Example: during a fade from 1 to 0, the labels switch back once the strength falls to 0.5
    // while the fill keeps fading. With style None the row never counts as lit.
    return selectionStrength_ > 0.5 && selectionStyle_ != TableViewCellSelectionStyle::None;
}

void TableViewCell::prepareForReuse() {
    if (fade_)
        fade_->stop();
    selected_ = false;
    highlighted_ = false;
    pressed_ = false;
    showSelection(0);
}

TableView* TableViewCell::table() const {
    // Walks up through the parents, because a table places its cells in its subview container
    // rather than directly inside itself.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* table = qobject_cast<TableView*>(w))
            return table;
    }
    return nullptr;
}

void TableViewCell::drawRect(const Rect& rect) {
    QPainter& p = GraphicsContext::current()->painter();
    // The fill is drawn only while there is some strength and the style is not None; the opacity
    // carries the fade.
    if (selectionStrength_ > 0 && selectionStyle_ != TableViewCellSelectionStyle::None) {
        const bool blue = selectionStyle_ == TableViewCellSelectionStyle::Blue;
        QLinearGradient fill(0, 0, 0, rect.height());
        fill.setColorAt(0, blue ? QColor(5, 140, 245) : QColor(160, 160, 160));
        fill.setColorAt(1, blue ? QColor(1, 93, 230) : QColor(110, 110, 110));
        p.save();
        p.setOpacity(selectionStrength_);
        p.fillRect(rect.toQt(), fill);
        p.restore();
    }
    drawAccessory(p, rect);
    // The one-unit separator along the bottom is drawn only while the cell sits inside a table.
    if (const TableView* owner = table())
        p.fillRect(QRectF(0, rect.height() - 1, rect.width(), 1), owner->separatorColor());
}

void TableViewCell::drawAccessory(QPainter& p, const Rect& rect) const {
    const bool lit = isLit();
    // The accessory is centred in the rightmost AccessoryWidth, 2 in from the edge: for a 320-wide
    // cell, cx = 320 - 15 - 2 = 303. The disclosure and checkmark turn white on a lit row; the
    // detail button looks the same either way.
    const qreal cx = rect.width() - AccessoryWidth / 2 - 2;
    const qreal cy = rect.height() / 2;
    p.save();
    if (accessory_ == TableViewCellAccessoryType::DisclosureIndicator) {
        p.setPen(QPen(lit ? Qt::white : QColor(128, 128, 128), 3, Qt::SolidLine, Qt::SquareCap,
                      Qt::MiterJoin));
        p.drawPolyline(
            QPolygonF({QPointF(cx - 3, cy - 6), QPointF(cx + 3, cy), QPointF(cx - 3, cy + 6)}));
    } else if (accessory_ == TableViewCellAccessoryType::Checkmark) {
        p.setPen(QPen(lit ? Qt::white : QColor(50, 79, 133), 3, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPolyline(
            QPolygonF({QPointF(cx - 7, cy), QPointF(cx - 2, cy + 6), QPointF(cx + 7, cy - 8)}));
    } else if (accessory_ == TableViewCellAccessoryType::DetailDisclosureButton) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(36, 112, 216));
        p.drawEllipse(QPointF(cx, cy), 11, 11);
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPolyline(
            QPolygonF({QPointF(cx - 2, cy - 5), QPointF(cx + 3, cy), QPointF(cx - 2, cy + 5)}));
    }
    p.restore();
}

void TableViewCell::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    layoutTextLabel();
}

void TableViewCell::touchesBegan(const std::vector<Touch>&, const Event&) {
    pressed_ = true;
    setHighlighted(true);
}

void TableViewCell::touchesMoved(const std::vector<Touch>& touches, const Event&) {
    // A finger that slides off the row lets it go.
    if (!Rect::fromQt(QRectF(rect())).contains(touches.front().locationInView(this))) {
        pressed_ = false;
        setHighlighted(false);
    }
}

void TableViewCell::touchesEnded(const std::vector<Touch>& touches, const Event&) {
    // A tap needs the press to have stayed on the row and the release to land inside it. A release
    // elsewhere falls back to showing just the selection. After a tap the strength is left as it
    // is, for the table's selection to set.
    const bool tapped =
        pressed_ && Rect::fromQt(QRectF(rect())).contains(touches.front().locationInView(this));
    pressed_ = false;
    highlighted_ = false;
    if (!tapped) {
        showSelection(selected_ ? 1 : 0);
        return;
    }
    if (TableView* owner = table())
        owner->cellWasTapped(this);
}

} // namespace platform
