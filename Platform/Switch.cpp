/*
 * Draws a rounded on/off track with a knob at one end and an ON or OFF label on the other side. A
 * touch released inside the bounds flips the value and sends ValueChanged, whereas setOn() only
 * stores the value and repaints.
 */
#include "Platform/Switch.h"

#include "Platform/Font.h"
#include "Platform/GraphicsContext.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace platform {

Switch::Switch(QWidget* parent) : Control(parent) {
    setFrame(Rect(0, 0, Width, Height));
}

// The animated flag is ignored, and no actions are sent from here.
void Switch::setOn(bool on, bool) {
    on_ = on;
    update();
}

void Switch::drawRect(const Rect& rect) {
    QPainter& p = GraphicsContext::current()->painter();
    // The half-point inset puts one-pixel strokes on pixel centres, so the outline stays sharp.
    const QRectF r = rect.toQt().adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = 6;
    QPainterPath track;
    track.addRoundedRect(r, radius, radius);

    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, on_ ? QColor(0, 92, 204) : QColor(226, 226, 226));
    fill.setColorAt(1, on_ ? QColor(58, 142, 240) : QColor(252, 252, 252));
    p.fillPath(track, fill);

    // Example: the 94-point frame gives r 93 wide, so the knob is about 39 points and the label
    // takes the other 54 on the side away from the knob.
    const qreal knobWidth = r.width() * 0.42;
    const QRectF knob = on_ ? QRectF(r.right() - knobWidth, r.top(), knobWidth, r.height())
                            : QRectF(r.left(), r.top(), knobWidth, r.height());
    const QRectF label = on_ ? QRectF(r.left(), r.top(), r.width() - knobWidth, r.height())
                             : QRectF(knob.right(), r.top(), r.width() - knobWidth, r.height());
    p.setFont(Font::boldSystemFontOfSize(16));
    p.setPen(on_ ? Qt::white : QColor(120, 120, 120));
    p.drawText(label, Qt::AlignCenter, on_ ? QStringLiteral("ON") : QStringLiteral("OFF"));

    QLinearGradient knobFill(knob.topLeft(), knob.bottomLeft());
    knobFill.setColorAt(0, QColor(250, 250, 250));
    knobFill.setColorAt(1, QColor(206, 206, 206));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(knobFill);
    p.drawRoundedRect(knob, radius, radius);

    // The outline is stroked last so it runs over the knob's edge.
    p.setPen(QPen(QColor(130, 130, 130), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(track);
}

// A touch-down does nothing; the switch acts only on release.
void Switch::touchesBegan(const std::vector<Touch>&, const Event&) {}

void Switch::touchesEnded(const std::vector<Touch>& touches, const Event&) {
    // Releasing outside the bounds leaves the value unchanged and sends nothing.
    if (!Rect::fromQt(QRectF(rect())).contains(touches.front().locationInView(this)))
        return;
    setOn(!on_, true);
    sendActions(ControlEvent::ValueChanged);
}

} // namespace platform
