/*
 * Paints the status strip: a grey gradient for Default and black for any other style. Over it go
 * signal bars, a label, the current time and a battery in ink chosen to contrast with the fill.
 */
#include "Platform/StatusBar.h"

#include "Platform/Font.h"
#include "Platform/GraphicsContext.h"

#include <QLinearGradient>
#include <QTime>

namespace platform {

StatusBar::StatusBar(QWidget* parent) : View(parent) {
    setFrame(Rect(0, 0, 320, 20));
    // Mouse events pass through the strip to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StatusBar::setStyle(int style) {
    style_ = style;
    update();
}

void StatusBar::drawRect(const Rect& rect) {
    QPainter& p = GraphicsContext::current()->painter();
    // Any value other than Default, including numbers outside the enum, paints the dark look; both
    // black styles look the same here.
    const bool dark = style_ != Default;
    QLinearGradient fill(0, 0, 0, rect.height());
    fill.setColorAt(0, dark ? QColor(24, 24, 24) : QColor(190, 196, 204));
    fill.setColorAt(1, dark ? QColor(0, 0, 0) : QColor(150, 158, 168));
    p.fillRect(rect.toQt(), fill);
    const QColor ink = dark ? Qt::white : Qt::black;

    // Signal strength: five rising bars.
    for (int i = 0; i < 5; ++i) {
        // Bar heights run 4, 6, 8, 10 and 12, all sharing a bottom edge at y 15, with 4 points
        // between their left edges.
        const qreal h = 4 + i * 2;
        p.fillRect(QRectF(6 + i * 4, 15 - h, 3, h), ink);
    }
    p.setPen(ink);
    p.setFont(Font::boldSystemFontOfSize(12));
    p.drawText(QRectF(30, 0, 80, 20), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Quorlin"));
    // The time is read at each paint, so it changes only when the strip is repainted.
    p.drawText(rect.toQt(), Qt::AlignCenter, QTime::currentTime().toString(QStringLiteral("H:mm")));

    // Battery, nearly full.
    const QRectF body(rect.width() - 32, 5, 24, 10);
    p.setBrush(Qt::NoBrush);
    p.drawRect(body);
    p.fillRect(QRectF(body.right() + 1, 8, 2, 4), ink);
    p.fillRect(body.adjusted(2, 2, -4, -2), ink);
}

} // namespace platform
