/*
 * Draws a modal alert over the window: a centred box with a title, a wrapped message and one
 * button. The layout is worked out on each call from the texts. heightOf sizes the title and
 * message, boxFrame adds fixed padding to them, and cancelButtonFrame sits at the box's bottom.
 * drawRect stacks the parts in the same order, so the text lands where boxFrame left room. A touch
 * that starts and ends on the button dismisses the alert, which then signals and deletes itself.
 */
#include "Platform/AlertView.h"

#include "Platform/Font.h"
#include "Platform/GraphicsContext.h"
#include "Platform/Log.h"
#include "Platform/TextLayout.h"
#include "Platform/Window.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace platform {

namespace {
constexpr float BoxWidth = 284;
constexpr float TextWidth = 260;
constexpr float ButtonHeight = 43;
constexpr float Padding = 12;

QFont titleFont() {
    return Font::boldSystemFontOfSize(18);
}

// The text wrapped to the alert's width; a word too long for a line, such as a path, breaks
// where the line ends, so every word shows.
QStringList linesOf(const QString& text, const QFont& font) {
    return TextLayout(text, font).lines(TextWidth, 0, LineBreakMode::WordWrap);
}

float heightOf(const QString& text, const QFont& font) {
    // An empty title or message takes no height, so the box shrinks and no blank line is left.
    if (text.isEmpty())
        return 0;
    return TextLayout(text, font).lineHeight() * static_cast<float>(linesOf(text, font).size());
}

void drawLines(QPainter& p, const QString& text, const QFont& font, float top) {
    const TextLayout layout(text, font);
    p.setFont(font);
    float y = top;
    for (const QString& line : linesOf(text, font)) {
        // Lines are centred on the window's width, where the box is also centred, so they fall
        // inside it.
        const QRectF box((Window::Width - TextWidth) / 2, y, TextWidth, layout.lineHeight());
        // Each line is drawn twice: first a translucent black copy one point higher, then a white
        // one over it.
        p.setPen(QColor(0, 0, 0, 150));
        p.drawText(box.translated(0, -1), Qt::AlignHCenter | Qt::AlignVCenter, line);
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += layout.lineHeight();
    }
}
} // namespace

AlertView::AlertView(QString title, QString message, QString cancelButtonTitle)
    : title_(std::move(title)), message_(std::move(message)),
      cancelButtonTitle_(std::move(cancelButtonTitle)) {
    setFrame(Rect(0, 0, Window::Width, Window::Height));
}

void AlertView::show() {
    Window* window = Window::keyWindow();
    if (!window) {
        Log::write(QStringLiteral("Alert \"%1\" not shown: there is no window").arg(title_));
        // With no window to hold it, the alert deletes itself, as it does after a dismissal.
        deleteLater();
        return;
    }
    window->presentAlert(this);
}

// The index and the animation flag are ignored. Hiding first, then emitting, then deleteLater lets
// receivers of dismissed still use the alert before it goes.
void AlertView::dismissWithClickedButtonIndex(int, bool) {
    hide();
    emit dismissed();
    deleteLater();
}

QFont AlertView::messageFont() {
    return Font::systemFontOfSize(16);
}

QStringList AlertView::messageLines() const {
    return linesOf(message_, messageFont());
}

float AlertView::titleHeight() const {
    return heightOf(title_, titleFont());
}
float AlertView::messageHeight() const {
    return heightOf(message_, messageFont());
}

Rect AlertView::boxFrame() const {
    // Must match the stacking in drawRect: a title 22 high and a two-line message 38 high give 12
    // + 22 + 6 + 38 + 12 + 43 + 12 = 145 points.
    const float height =
        Padding + titleHeight() + 6 + messageHeight() + Padding + ButtonHeight + Padding;
    return Rect((Window::Width - BoxWidth) / 2, (Window::Height - height) / 2, BoxWidth, height);
}

Rect AlertView::cancelButtonFrame() const {
    const Rect box = boxFrame();
    // Inset 11 points on each side and Padding above the box's bottom edge.
    return Rect(box.x() + 11, box.maxY() - Padding - ButtonHeight, box.width() - 22, ButtonHeight);
}

void AlertView::drawRect(const Rect& rect) {
    QPainter& p = GraphicsContext::current()->painter();
    // The dimming covers everything below the status bar, which stays undimmed.
    p.fillRect(rect.toQt().adjusted(0, Window::StatusBarHeight, 0, 0), QColor(0, 0, 0, 110));

    const QRectF box = boxFrame().toQt();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(52, 72, 126, 240));
    fill.setColorAt(1, QColor(20, 34, 82, 240));
    p.setPen(QPen(QColor(255, 255, 255, 220), 2));
    p.setBrush(fill);
    p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 10, 10);

    // The glassy shine over the upper part of the box.
    QPainterPath shine;
    shine.addRoundedRect(box.adjusted(3, 3, -3, -box.height() / 2), 8, 8);
    p.fillPath(shine, QColor(255, 255, 255, 28));

    drawLines(p, title_, titleFont(), static_cast<float>(box.top()) + Padding);
    // The 6-point gap after the title is the same one that boxFrame counts.
    drawLines(p, message_, messageFont(),
              static_cast<float>(box.top()) + Padding + titleHeight() + 6);

    const QRectF button = cancelButtonFrame().toQt();
    QLinearGradient buttonFill(button.topLeft(), button.bottomLeft());
    buttonFill.setColorAt(0, buttonHeld_ ? QColor(120, 140, 190) : QColor(150, 164, 200));
    buttonFill.setColorAt(0.5, buttonHeld_ ? QColor(60, 80, 140) : QColor(84, 102, 150));
    buttonFill.setColorAt(1, buttonHeld_ ? QColor(40, 56, 110) : QColor(60, 78, 128));
    p.setPen(QPen(QColor(20, 24, 44), 1));
    p.setBrush(buttonFill);
    p.drawRoundedRect(button, 6, 6);
    p.setFont(Font::boldSystemFontOfSize(18));
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(button.translated(0, -1), Qt::AlignCenter, cancelButtonTitle_);
    p.setPen(Qt::white);
    p.drawText(button, Qt::AlignCenter, cancelButtonTitle_);
}

void AlertView::touchesBegan(const std::vector<Touch>& touches, const Event&) {
    // Only a touch that starts on the button arms it; a press elsewhere on the alert does nothing.
    buttonHeld_ = cancelButtonFrame().contains(touches.front().locationInView(this));
    update();
}

void AlertView::touchesEnded(const std::vector<Touch>& touches, const Event&) {
    const bool onButton = cancelButtonFrame().contains(touches.front().locationInView(this));
    // A tap needs both the press and the release on the button; sliding off before the release
    // cancels it.
    const bool tapped = buttonHeld_ && onButton;
    buttonHeld_ = false;
    update();
    if (tapped)
        dismissWithClickedButtonIndex(0, true);
}

} // namespace platform
