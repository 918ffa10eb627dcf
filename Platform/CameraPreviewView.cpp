#include "Platform/CameraPreviewView.h"

#include "Platform/Font.h"
#include "Platform/GraphicsContext.h"
#include "Platform/Label.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace platform {

CameraPreviewView::CameraPreviewView(const Rect& frame) : View(frame), messageLabel_(new Label()) {
    setBackgroundColor(QColor(16, 16, 18));
    // A label wraps the message, a long path included, so that every word of it shows.
    messageLabel_->setFrame(Rect(50, 120, frame.width() - 100, frame.height() - 280));
    messageLabel_->setFont(Font::systemFontOfSize(16));
    messageLabel_->setTextColor(QColor(235, 235, 240));
    messageLabel_->setBackgroundColor(Qt::transparent);
    messageLabel_->setTextAlignment(TextAlignment::Center);
    messageLabel_->setNumberOfLines(0);
    messageLabel_->setLineBreakMode(LineBreakMode::WordWrap);
    messageLabel_->setHidden(true);
    addSubview(messageLabel_);
}

void CameraPreviewView::showPhoto(const Image& photo) {
    // The preview is a screen's worth of pixels; keeping the full photo would only make
    // every redraw slower.
    QImage stored = photo.pixels().scaled(960, 960, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (stored.width() > stored.height())
        stored = stored.transformed(QTransform().rotate(90));
    sensor_ = std::move(stored);
    message_.clear();
    messageLabel_->setHidden(true);
    update();
}

void CameraPreviewView::showMessage(const QString& message) {
    sensor_ = QImage();
    message_ = message;
    messageLabel_->setText(message);
    messageLabel_->setHidden(false);
    update();
}

void CameraPreviewView::drawRect(const Rect& rect) {
    QPainter& painter = GraphicsContext::current()->painter();
    if (!sensor_.isNull())
        drawSensorImage(painter, rect);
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

} // namespace platform
