/*
 * Draws the small buttons of the bars, either plain and rounded or pointed like a back button.
 * Each gets a four-colour gloss, taken from the tint or, when untinted, from translucent white and
 * black. It emits tapped when a touch lifts inside it.
 */
#include "Platform/BarButton.h"

#include "Platform/Font.h"
#include "Platform/GlossyFill.h"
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

BarButton::BarButton(Shape shape, QWidget* parent) : View(parent), shape_(shape) {}

void BarButton::setTint(const QColor& tint) {
    // A default QColor is invalid, so a button that is never tinted keeps the untinted look.
    tint_ = tint;
    update();
}

QPainterPath BarButton::outline(const QRectF& r) const {
    QPainterPath shape;
    if (shape_ == Shape::Plain) {
        // Plain: a rectangle with 5-point corners.
        shape.addRoundedRect(r, 5, 5);
        return shape;
    }
    // Back: the same outline that BackButton draws.
    const qreal point = 10;
    shape.moveTo(r.left(), r.center().y());
    shape.lineTo(r.left() + point, r.top());
    shape.lineTo(r.right() - 5, r.top());
    shape.quadTo(r.right(), r.top(), r.right(), r.top() + 5);
    shape.lineTo(r.right(), r.bottom() - 5);
    shape.quadTo(r.right(), r.bottom(), r.right() - 5, r.bottom());
    shape.lineTo(r.left() + point, r.bottom());
    shape.closeSubpath();
    return shape;
}

void BarButton::setTitle(const QString& title) {
    title_ = title;
    update();
}

float BarButton::preferredWidth() const {
    const double text = QFontMetricsF(titleFont()).horizontalAdvance(title_);
    // The same rule as BackButton: title width plus 22 points, kept between 50 and 110.
    return static_cast<float>(std::clamp(text + 22.0, 50.0, 110.0));
}

void BarButton::drawRect(const Rect& rect) {
    QPainter& p = GraphicsContext::current()->painter();
    const QRectF r = rect.toQt().adjusted(0.5, 0.5, -0.5, -0.5);
    // Only the Back shape moves the text right, past its point.
    const qreal point = shape_ == Shape::Back ? 10 : 0;
    const QPainterPath shape = outline(r);

    GlossyFill gloss;
    if (tint_.isValid()) {
        // While held, the tint is made 1.4 times darker. The gloss runs from 35 % lighter to 15 %
        // darker than that base.
        const QColor base = held_ ? tint_.darker(140) : tint_;
        gloss = {base.lighter(135), base.lighter(110), base, base.darker(115)};
    } else {
        // Untinted, the colours are BackButton's, so the two look alike.
        gloss = {held_ ? QColor(60, 20, 60) : QColor(255, 255, 255, 70),
                 held_ ? QColor(40, 10, 40) : QColor(255, 255, 255, 30),
                 QColor(0, 0, 0, held_ ? 120 : 40), QColor(0, 0, 0, held_ ? 160 : 70)};
    }
    const QLinearGradient fill = gloss.gradient(r.topLeft(), r.bottomLeft());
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

void BarButton::touchesBegan(const std::vector<Touch>&, const Event&) {
    held_ = true;
    update();
}

void BarButton::touchesEnded(const std::vector<Touch>& touches, const Event&) {
    // tapped fires only if the touch lifts within the bounds; where it began does not matter.
    const bool inside = bounds().contains(touches.front().locationInView(this));
    held_ = false;
    update();
    if (inside)
        emit tapped();
}

} // namespace platform
