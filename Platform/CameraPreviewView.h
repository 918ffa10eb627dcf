#pragma once

#include "Platform/Image.h"
#include "Platform/View.h"

namespace platform {

class Label;

// What the camera sees, filling the screen. The sensor's long side runs along the
// screen's long side, so a photo wider than tall shows turned a quarter clockwise,
// filling as much of the upright window as it can. Without a photo it says why there is none.
class CameraPreviewView : public View {
    Q_OBJECT

public:
    explicit CameraPreviewView(const Rect& frame);

    void showPhoto(const Image& photo);
    void showMessage(const QString& message);
    const QString& message() const { return message_; }
    // The label that shows the message, wrapped to its width.
    Label* messageLabel() const { return messageLabel_; }

protected:
    void drawRect(const Rect& rect) override;

private:
    void drawSensorImage(QPainter& painter, const Rect& rect) const;

    QImage sensor_;
    QString message_;
    Label* messageLabel_;
};

} // namespace platform
