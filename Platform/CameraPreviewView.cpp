#include "Platform/CameraPreviewView.h"

#include "Platform/Font.h"
#include "Platform/GraphicsContext.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace platform {

CameraPreviewView::CameraPreviewView(const Rect& frame) : View(frame) {
    setBackgroundColor(QColor(16, 16, 18));
}

void CameraPreviewView::showPhoto(const Image& photo) {
    // The preview is a screen's worth of pixels; keeping the full photo would only make
    // every redraw slower.
    QImage stored = photo.pixels().scaled(960, 960, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (stored.width() > stored.height())
        stored = stored.transformed(QTransform().rotate(90));
    sensor_ = std::move(stored);
    message_.clear();
    update();
}

void CameraPreviewView::showMessage(const QString& message) {
    sensor_ = QImage();
    message_ = message;
    update();
}

void CameraPreviewView::drawRect(const Rect& rect) {
    QPainter& painter = GraphicsContext::current()->painter();
    if (!sensor_.isNull())
        drawSensorImage(painter, rect);
    else
        drawMessage(painter, rect);
}

void CameraPreviewView::drawSensorImage(QPainter& painter, const Rect& rect) const {
    // Fill the screen and cut what sticks out, as a camera preview does.
    const double scale = std::max(rect.width() / sensor_.width(), rect.height() / sensor_.height());
    const QSizeF shown(sensor_.width() * scale, sensor_.height() * scale);
    const QRectF target(rect.x() + (rect.width() - shown.width()) / 2,
                        rect.y() + (rect.height() - shown.height()) / 2, shown.width(),
                        shown.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect.toQt());
    painter.drawImage(target, sensor_);
    painter.restore();
}

void CameraPreviewView::drawMessage(QPainter& painter, const Rect& rect) const {
    painter.save();
    painter.setFont(Font::systemFontOfSize(16));
    painter.setPen(QColor(235, 235, 240));
    const QRectF box = rect.toQt().adjusted(50, 120, -50, -160);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, message_);
    painter.restore();
}

} // namespace platform
