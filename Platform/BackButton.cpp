/*
 * Draws a navigation back button with a pointed left end and a two-tone glossy fill, and emits
 * tapped when a touch is lifted inside it.
 */
#include "Platform/BackButton.h"

#include "Platform/Font.h"
#include "Platform/GraphicsContext.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace platform {

namespace {
QFont titleFont() {
    return Font::boldSystemFontOfSize(12);
}
} // namespace

BackButton::BackButton(QWidget* parent) : View(parent) {}

void BackButton::setTitle(const QString& title) {
    title_ = title;
    update();
}

float BackButton::preferredWidth() const {
    const double text = QFontMetricsF(titleFont()).horizontalAdvance(title_);
    // Title width plus 22 points, kept between 50 and 110: a 40-point title gives 62 and a
    // 120-point one gives 110. Titles too long to fit are cut with an ellipsis in drawRect.
    return static_cast<float>(std::clamp(text + 22.0, 50.0, 110.0));
}

void BackButton::drawRect(const Rect& rect) {
    QPainter& p = GraphicsContext::current()->painter();
    // The half-point inset keeps the 1-point outline from spreading across two pixels.
    const QRectF r = rect.toQt().adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal point = 10;
    QPainterPath shape;
    // The point reaches 10 points in from the middle of the left side; the right corners are
    // rounded with quadratic curves 5 points long.
    shape.moveTo(r.left(), r.center().y());
    shape.lineTo(r.left() + point, r.top());
    shape.lineTo(r.right() - 5, r.top());
    shape.quadTo(r.right(), r.top(), r.right(), r.top() + 5);
    shape.lineTo(r.right(), r.bottom() - 5);
    shape.quadTo(r.right(), r.bottom(), r.right() - 5, r.bottom());
    shape.lineTo(r.left() + point, r.bottom());
    shape.closeSubpath();

    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, held_ ? QColor(60, 20, 60) : QColor(255, 255, 255, 70));
    fill.setColorAt(0.5, held_ ? QColor(40, 10, 40) : QColor(255, 255, 255, 30));
    // The jump between 0.5 and 0.51 splits the fill into a light top half and a dark bottom half.
    fill.setColorAt(0.51, QColor(0, 0, 0, held_ ? 120 : 40));
    fill.setColorAt(1, QColor(0, 0, 0, held_ ? 160 : 70));
    p.setPen(QPen(QColor(0, 0, 0, 150), 1));
    p.setBrush(fill);
    p.drawPath(shape);

    p.setFont(titleFont());
    const QRectF text = r.adjusted(point + 1, 0, -4, 0);
    const QString shown =
        QFontMetricsF(titleFont()).elidedText(title_, Qt::ElideRight, text.width());
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(text.translated(0, -1), Qt::AlignCenter, shown);
    p.setPen(Qt::white);
    p.drawText(text, Qt::AlignCenter, shown);
}

void BackButton::touchesBegan(const std::vector<Touch>&, const Event&) {
    // Any touch arms the button; only where it is lifted decides the tap.
    held_ = true;
    update();
}

void BackButton::touchesEnded(const std::vector<Touch>& touches, const Event&) {
    const bool inside = bounds().contains(touches.front().locationInView(this));
    held_ = false;
    update();
    if (inside)
        emit tapped();
}

} // namespace platform
