/*
 * Builds the overlay once, in the constructor. It adds, in this order, a rotated hint strip along
 * the left edge, a picture the size of the view, then the Scan and Cancel buttons. Scan disables
 * itself and asks the camera controller for a photo. Cancel is wired directly to the controller's
 * hideCamera. The controller is held in a QPointer, so Scan calls it only while it still exists,
 * and Cancel gets no action when the overlay is made without one.
 */
#include "ScanCameraOverlayView.h"

#include "ScanCameraViewController.h"
#include "SectionHeader.h"

#include "Platform/Font.h"
#include "Platform/ImageView.h"
#include "Platform/Label.h"

using platform::AffineTransform;
using platform::Rect;

ScanCameraOverlayView::ScanCameraOverlayView(const Rect& frame,
                                             ScanCameraViewController* controller)
    : View(frame), cameraController_(controller) {
    setOpaque(false);
    setBackgroundColor(Qt::transparent);
    addFrame();
    addBackgroundImage();
    addScanButton();
    addCancelButton();
}

void ScanCameraOverlayView::addFrame() {
    auto* hint = new platform::Label();
    hint->setText(QStringLiteral("Text Facing This Direction"));
    hint->setOpaque(false);
    hint->setBackgroundColor(Qt::transparent);
    // The accent of the list headers, so the hint reads as the application's own.
    hint->setTextColor(SectionHeader::accentColor());
    hint->setShadowColor(Qt::black);
    hint->setShadowOffset({1, 1});
    hint->setTextAlignment(platform::TextAlignment::Center);
    hint->setFont(platform::Font::fontWithName(hint->font().family(), 14));
    hint->setTransform(AffineTransform::makeRotation(Rotation));
    // The frame is set after the rotation: a strip 25 points wide and as tall as the view, at its
    // left edge.
    hint->setFrame(Rect(0, 0, 25, bounds().height()));
    addSubview(hint);
}

void ScanCameraOverlayView::addBackgroundImage() {
    auto* picture = new platform::ImageView();
    picture->setImageNamed(QStringLiteral("CameraOverlay.png"));
    picture->setBackgroundColor(Qt::transparent);
    picture->setFrame(Rect(0, 0, bounds().width(), bounds().height()));
    addSubview(picture);
}

void ScanCameraOverlayView::addScanButton() {
    scanButton_ = platform::Button::buttonWithType(platform::ButtonType::RoundedRect);
    scanButton_->setTitle(QStringLiteral("Scan"), platform::ControlState::Normal);
    scanButton_->setTransform(AffineTransform::makeRotation(Rotation));
    const Rect own = bounds();
    // On a 320 by 480 view, Scan is a 60-point square at x 130 and y 395. It is centred across the
    // view, with its bottom 25 points above the view's bottom.
    scanButton_->setFrame(Rect(own.width() * 0.5f - 30, own.height() - 85, 60, 60));
    scanButton_->addTarget(this, &ScanCameraOverlayView::takePhoto,
                           platform::ControlEvent::TouchUpInside);
    addSubview(scanButton_);
}

void ScanCameraOverlayView::addCancelButton() {
    cancelButton_ = platform::Button::buttonWithType(platform::ButtonType::RoundedRect);
    cancelButton_->setTitle(QStringLiteral("Cancel"), platform::ControlState::Normal);
    cancelButton_->setTransform(AffineTransform::makeRotation(Rotation));
    const Rect own = bounds();
    // On the same row as Scan: at 320 wide, Cancel starts at x 260, is 30 wide and ends 30 points
    // short of the right edge.
    cancelButton_->setFrame(Rect(own.width() - 60, own.height() - 85, 30, 60));
    if (cameraController_)
        cancelButton_->addTarget(cameraController_.data(), &ScanCameraViewController::hideCamera,
                                 platform::ControlEvent::TouchUpInside);
    addSubview(cancelButton_);
}

void ScanCameraOverlayView::takePhoto() {
    // Disabled before the request and never enabled again here, so a second tap cannot ask for a
    // second photo.
    scanButton_->setEnabled(false);
    if (cameraController_)
        cameraController_->takePhoto();
}
