#pragma once

#include "Platform/Button.h"
#include "Platform/View.h"

#include <QPointer>

class ScanCameraViewController;

// Laid over the camera preview in place of the camera's own controls: the hint telling
// which way the label's text must face, the overlay picture, and the Scan and Cancel
// buttons. Hint and buttons are turned a quarter clockwise, to read the same way as the
// preview, which shows a wide photo turned a quarter clockwise.
class ScanCameraOverlayView : public platform::View {
    Q_OBJECT

public:
    // The rotation of the hint and the buttons: 1.57 as a 32-bit float, a hair short of a
    // quarter turn.
    static constexpr float Rotation = 1.57f;

    ScanCameraOverlayView(const platform::Rect& frame, ScanCameraViewController* controller);

    platform::Button* scanButton() const { return scanButton_; }
    platform::Button* cancelButton() const { return cancelButton_; }

    // The Scan button's action: one overlay takes at most one photo.
    void takePhoto();

private:
    void addFrame();
    void addBackgroundImage();
    void addScanButton();
    void addCancelButton();

    QPointer<ScanCameraViewController> cameraController_;
    platform::Button* scanButton_ = nullptr;
    platform::Button* cancelButton_ = nullptr;
};
