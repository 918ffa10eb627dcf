/*
 * Paints the pack's own print over the whole canvas before the label goes on top. paint fills the
 * base colour, then adds the pattern the style names, and each pattern draws from the shared
 * random sequence. The painter's state is saved and restored around all of it, so the pen and
 * transforms set here do not reach the caller.
 */
#include "labels/PackBackground.h"

#include "labels/Random.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace labels {

namespace {

void paintStripes(QPainter& painter, QSize canvas, QColor accent, std::mt19937& random) {
    // The stripes span -side to side around the centre. This covers every corner at any rotation,
    // because half the diagonal is always shorter than the longer side.
    const double side = std::max(canvas.width(), canvas.height());
    const double width = side * between(random, 0.03, 0.12);
    painter.save();
    painter.translate(canvas.width() / 2.0, canvas.height() / 2.0);
    painter.rotate(between(random, -60, 60));
    // Each bar is `width` wide and followed by 1.5 widths of gap, a pitch of 2.5 widths.
    for (double x = -side; x < side; x += 2.5 * width)
        painter.fillRect(QRectF(x, -side, width, 2 * side), accent);
    painter.restore();
}

void paintShapes(QPainter& painter, QSize canvas, QColor accent, std::mt19937& random) {
    const double side = std::max(canvas.width(), canvas.height());
    // Fourteen shapes: those with i divisible by three (five of them) are white, odd i draws
    // ellipses and even i draws rounded rectangles.
    for (int i = 0; i < 14; ++i) {
        QColor colour = i % 3 == 0 ? QColor(Qt::white) : accent;
        colour.setAlphaF(between(random, 0.4, 1.0));
        painter.setBrush(colour);
        const double size = side * between(random, 0.04, 0.25);
        // Corners start as far out as -10 % of the canvas, so shapes may hang off the top and left
        // edges.
        const QRectF shape(between(random, -0.1, 1.0) * canvas.width(),
                           between(random, -0.1, 1.0) * canvas.height(), size,
                           size * between(random, 0.5, 1.5));
        if (i % 2)
            painter.drawEllipse(shape);
        else
            painter.drawRoundedRect(shape, size / 8, size / 8);
    }
}

// Streaks along the rows and a fine speckle, as cardboard or a wooden shelf shows.
void paintGrain(QPainter& painter, QSize canvas, QColor base, std::mt19937& random) {
    QImage grain(canvas, QImage::Format_RGB32);
    const double period = between(random, 8, 40);
    const double phase = between(random, 0, 6.3);
    for (int y = 0; y < grain.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grain.scanLine(y));
        // Each row gets a shift of up to 18 levels from a sine streak, plus -6 to 6 of jitter.
        // Each pixel then adds -12 to 12 more, and every channel is clamped to 0..255.
        const int streak = static_cast<int>(18 * std::sin(y / period + phase) +
                                            static_cast<int>(random() % 13) - 6);
        for (int x = 0; x < grain.width(); ++x) {
            const int shift = streak + static_cast<int>(random() % 25) - 12;
            const auto channel = [shift](int value) { return std::clamp(value + shift, 0, 255); };
            line[x] = qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
        }
    }
    painter.drawImage(QPoint(), grain);
}

} // namespace

void PackBackground::paint(QPainter& painter, QSize canvas, const PackStyle& style,
                           std::mt19937& random) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(QPoint(), canvas), style.backgroundColour);
    switch (style.background) {
    case PackStyle::Background::Stripes:
        paintStripes(painter, canvas, style.backgroundAccent, random);
        break;
    case PackStyle::Background::Shapes:
        paintShapes(painter, canvas, style.backgroundAccent, random);
        break;
    case PackStyle::Background::Grain:
        paintGrain(painter, canvas, style.backgroundColour.lighter(130), random);
        break;
    case PackStyle::Background::Plain:
        break;
    }
    painter.restore();
}

} // namespace labels
