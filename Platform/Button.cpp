/*
 * A push button that draws a title for each state and, for the RoundedRect type, a rounded
 * background that turns blue when highlighted. It sends TouchUpInside actions. The touch handlers
 * keep highlighted_ in step with the finger, and drawing reads it together with isEnabled.
 */
#include "Platform/Button.h"

#include "Platform/Font.h"
#include "Platform/GraphicsContext.h"

#include <QEvent>
#include <QLinearGradient>

namespace platform {

Button::Button(QWidget* parent) : Control(parent) {
    setFont(Font::boldSystemFontOfSize(15));
}

Button* Button::buttonWithType(ButtonType type) {
    // Made with no parent and with the constructor's bold 15-point font.
    auto* button = new Button();
    button->type_ = type;
    return button;
}

void Button::setTitle(const QString& title, ControlState state) {
    titles_[static_cast<int>(state)] = title;
    update();
}

QString Button::titleForState(ControlState state) const {
    const QString& own = titles_[static_cast<int>(state)];
    // A state with no title of its own shows the Normal title, so setting only Normal covers every
    // state.
    return own.isEmpty() ? titles_[static_cast<int>(ControlState::Normal)] : own;
}

void Button::drawRect(const Rect& rect) {
    QPainter& p = GraphicsContext::current()->painter();
    const QRectF r = rect.toQt().adjusted(0.5, 0.5, -0.5, -0.5);
    const bool lit = highlighted_ && isEnabled();
    // Other types draw no background, only their title.
    if (type_ == ButtonType::RoundedRect) {
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, lit ? QColor(5, 140, 245) : QColor(255, 255, 255));
        fill.setColorAt(1, lit ? QColor(1, 93, 230) : QColor(236, 238, 242));
        p.setPen(QPen(QColor(142, 150, 164), 1));
        p.setBrush(fill);
        // Corners of 9 points, or half the shorter side on a small button: a button 14 high gets
        // 7.
        const qreal radius = std::min<qreal>(9, std::min(r.width(), r.height()) / 2);
        p.drawRoundedRect(r, radius, radius);
    }
    // Disabled is checked before Highlighted, so a disabled button never shows its highlighted
    // title.
    const ControlState state = !isEnabled() ? ControlState::Disabled
                               : lit        ? ControlState::Highlighted
                                            : ControlState::Normal;
    QColor ink = lit ? Qt::white : QColor(50, 79, 133);
    if (!isEnabled())
        ink = QColor(50, 79, 133, 90);
    p.setFont(font());
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, titleForState(state));
}

bool Button::touchInside(const std::vector<Touch>& touches) const {
    // A touch up to 20 points outside still counts as on the button: a finger that slides
    // a little off while pressing keeps its tap.
    const Rect own = Rect::fromQt(QRectF(rect()));
    // A 100 by 40 button accepts touches from -20 to 120 across and from -20 to 60 down.
    const Rect near(own.x() - 20, own.y() - 20, own.width() + 40, own.height() + 40);
    return near.contains(touches.front().locationInView(this));
}

void Button::touchesBegan(const std::vector<Touch>&, const Event&) {
    highlighted_ = true;
    update();
}

void Button::touchesMoved(const std::vector<Touch>& touches, const Event&) {
    // Sliding out of the margin unlights the button, and sliding back lights it again.
    highlighted_ = touchInside(touches);
    update();
}

void Button::touchesEnded(const std::vector<Touch>& touches, const Event&) {
    const bool inside = touchInside(touches);
    highlighted_ = false;
    update();
    // A disabled button still takes touches but sends nothing.
    if (inside && isEnabled())
        sendActions(ControlEvent::TouchUpInside);
}

void Button::changeEvent(QEvent* event) {
    Control::changeEvent(event);
    // Drawing depends on isEnabled, so a change of the enabled state must repaint.
    if (event->type() == QEvent::EnabledChange)
        update();
}

} // namespace platform
