/*
 * Paints the scan screens' pictures: a full-screen camera overlay, a crop-corner handle and five
 * status badges. Each badge starts from the same accent seal made by badge(). It then adds a
 * glyph, drawn directly or with the shared camera and magnifier helpers. Each call returns a new
 * QImage, and nothing is kept between calls. canvas and begin prepare a clear premultiplied image
 * and a smoothing painter, as in the picture-making program.
 */
#include "ScanPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace ScanPictures {

namespace {

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void begin(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The viewfinder window, where the label goes.
const QRectF Viewfinder(48, 36, 258, 340);

// White marks edged in black, so they show over pale paper as well as dark scenes.
void cornerMarks(QPainter& p, const QRectF& r) {
    // The length of each arm of a corner mark.
    const double arm = 26;
    p.setBrush(Qt::NoBrush);
    const QPointF corners[4] = {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
    const QPen pens[2] = {
        QPen(QColor(0, 0, 0, 130), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
        QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)};
    // The black 6.5 px pen is drawn first and the white 4 px pen on top, leaving a dark edge of
    // (6.5 - 4) / 2 = 1.25 px on each side.
    for (const QPen& pen : pens) {
        p.setPen(pen);
        for (const QPointF& c : corners) {
            // Arms point inward. At the top-left corner dx and dy are both +26, so the mark runs
            // from (x, y + 26) up to the corner, then right to (x + 26, y).
            const double dx = c.x() < r.center().x() ? arm : -arm;
            const double dy = c.y() < r.center().y() ? arm : -arm;
            p.drawPolyline(QPolygonF({QPointF(c.x(), c.y() + dy), c, QPointF(c.x() + dx, c.y())}));
        }
    }
}

// Chevrons in the margin pointing at the hint strip: the side the text must face.
void arrowsToHint(QPainter& p) {
    const QPen pens[2] = {
        QPen(QColor(0, 0, 0, 110), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
        QPen(QColor(255, 255, 255, 230), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)};
    for (const QPen& pen : pens) {
        p.setPen(pen);
        for (int i = -1; i <= 1; ++i) {
            // Three chevrons 22 px apart around the viewfinder's middle, y = 36 + 340 / 2 = 206,
            // so at 184, 206 and 228. Their tips at x = 34 point left toward the strip.
            const double y = Viewfinder.center().y() + i * 22;
            p.drawPolyline(QPolygonF({QPointF(41, y - 7), QPointF(34, y), QPointF(41, y + 7)}));
        }
    }
}

// A round accent seal as on the start-up badge, for the glyph drawn on it.
QImage badge() {
    // A 96-pixel seal with an outer rim inset by 4 px and a faint inner ring inset by 10 px.
    QImage image = canvas(96, 96);
    QPainter p(&image);
    begin(p);
    QRadialGradient seal(QPointF(38, 32), 60);
    seal.setColorAt(0, QColor(240, 70, 160));
    seal.setColorAt(1, QColor(150, 0, 85));
    p.setPen(QPen(QColor(255, 255, 255, 230), 3));
    p.setBrush(seal);
    p.drawEllipse(QRectF(4, 4, 88, 88));
    p.setPen(QPen(QColor(255, 255, 255, 80), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(10, 10, 76, 76));
    return image;
}

void camera(QPainter& p) {
    QPainterPath body;
    // Coordinates are absolute on the 96-pixel badge, with the lens centred on x = 48.
    body.addRoundedRect(QRectF(22, 35, 52, 34), 6, 6);
    body.addRoundedRect(QRectF(38, 29, 20, 9), 3, 3);
    p.fillPath(body.simplified(), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 10, 100));
    p.drawEllipse(QPointF(48, 52), 12, 12);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(48, 52), 7.5, 7.5);
    p.setBrush(QColor(170, 10, 100));
    p.drawEllipse(QPointF(66, 41), 2, 2);
}

void magnifier(QPainter& p, QPointF centre, double radius) {
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    // The handle starts at 0.72 · radius along each axis, about 1.02 radii from the centre, so it
    // begins just at the rim.
    p.drawLine(centre + QPointF(radius * 0.72, radius * 0.72),
               centre + QPointF(radius * 1.55, radius * 1.55));
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(centre, radius, radius);
}

} // namespace

QImage cameraOverlay() {
    QImage image = canvas(320, 480);
    QPainter p(&image);
    begin(p);
    // Dim everything but the viewfinder and the hint strip, which lies beneath this picture.
    QPainterPath surround;
    // The dimmed area starts at x = 26, leaving the left 26 px undimmed for the hint strip.
    // Subtracting the rounded window keeps the viewfinder clear.
    surround.addRect(QRectF(26, 0, 294, 480));
    QPainterPath window;
    window.addRoundedRect(Viewfinder, 10, 10);
    p.fillPath(surround.subtracted(window), QColor(0, 0, 0, 120));
    // A thin accent line marks the boundary between the strip and the dimmed area.
    p.fillRect(QRectF(25, 0, 1.5, 480), QColor(207, 3, 119, 200));
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(Viewfinder, 10, 10);
    // The marks sit 2 px outside the window's edge.
    cornerMarks(p, Viewfinder.adjusted(-2, -2, 2, 2));
    arrowsToHint(p);
    // The band behind Scan and Cancel.
    QPainterPath band;
    band.addRoundedRect(QRectF(34, 388, 280, 74), 12, 12);
    p.fillPath(band, QColor(0, 0, 0, 110));
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.drawPath(band);
    return image;
}

QImage cropEdge() {
    QImage image = canvas(30, 30);
    QPainter p(&image);
    begin(p);
    // A white corner edged in black, legible on pale paper and on a dark scene alike.
    QPainterPath corner;
    // Two overlapping bars form an L at the lower right. simplified merges them, so the stroked
    // outline does not cross the joint.
    corner.addRoundedRect(QRectF(22.5, 2.5, 7, 27), 2, 2);
    corner.addRoundedRect(QRectF(2.5, 22.5, 27, 7), 2, 2);
    corner = corner.simplified();
    p.setPen(QPen(QColor(0, 0, 0, 170), 1.4));
    p.setBrush(Qt::white);
    p.drawPath(corner);
    // Grip lines say "drag me to resize".
    for (int i = 0; i < 3; ++i) {
        // o is 8, 12.5 and 17, giving three diagonal grips. Each is drawn as a wide white line
        // with a thin dark one on top.
        const double o = 8 + i * 4.5;
        p.setPen(QPen(QColor(255, 255, 255, 220), 3.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(o, 19.5), QPointF(19.5, o));
        p.setPen(QPen(QColor(40, 40, 44), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(o, 19.5), QPointF(19.5, o));
    }
    return image;
}

QImage cameraBadge() {
    QImage image = badge();
    QPainter p(&image);
    begin(p);
    camera(p);
    return image;
}

QImage noCameraBadge() {
    QImage image = badge();
    QPainter p(&image);
    begin(p);
    camera(p);
    p.setPen(QPen(QColor(150, 0, 85), 9, Qt::SolidLine, Qt::RoundCap));
    // The slash is drawn wide in the seal's dark shade and then narrow in white, so it visibly
    // cuts through the camera.
    p.drawLine(QPointF(26, 26), QPointF(70, 74));
    p.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(26, 26), QPointF(70, 74));
    return image;
}

QImage readingBadge() {
    QImage image = badge();
    QPainter p(&image);
    begin(p);
    // A label with lines of print, a magnifier over it.
    p.save();
    p.translate(44, 46);
    p.rotate(-8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-20, -25, 40, 50), 4, 4);
    p.setPen(QPen(QColor(170, 10, 100), 2.4, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 5; ++line) {
        const double y = -16 + line * 8;
        // Odd lines stop at x = 6 and even lines at x = 13, like ragged print.
        p.drawLine(QPointF(-13, y), QPointF(line % 2 ? 6 : 13, y));
    }
    p.restore();
    magnifier(p, QPointF(57, 56), 12);
    return image;
}

QImage nothingFoundBadge() {
    QImage image = badge();
    QPainter p(&image);
    begin(p);
    magnifier(p, QPointF(43, 43), 19);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The rect spans 24 to 62, centred at (43, 43), the magnifier's lens centre, so the "?" sits
    // in the lens.
    p.drawText(QRectF(24, 24, 38, 38), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

QImage failedBadge() {
    QImage image = badge();
    QPainter p(&image);
    begin(p);
    QPainterPath sign;
    sign.moveTo(48, 22);
    sign.lineTo(74, 68);
    sign.lineTo(22, 68);
    sign.closeSubpath();
    // The round-joined 6 px pen over the filled triangle rounds its corners.
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(sign);
    p.setPen(QPen(QColor(170, 10, 100), 5.5, Qt::SolidLine, Qt::RoundCap));
    // The exclamation mark is a stroke and a dot in the seal's dark shade.
    p.drawLine(QPointF(48, 36), QPointF(48, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 10, 100));
    p.drawEllipse(QPointF(48, 61), 3.2, 3.2);
    return image;
}

} // namespace ScanPictures
