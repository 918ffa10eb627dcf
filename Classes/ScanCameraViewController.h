#pragma once

#include "Platform/Image.h"
#include "Platform/ImagePickerController.h"
#include "Platform/ViewController.h"

#include <QPointer>

#include "ScanCameraOverlayView.h"
namespace platform {
class Label;
class View;
} // namespace platform

// The camera screen: presents the camera under the scan overlay as soon as its view
// loads, and hands each photo, redrawn upright, to the crop screen or, with cropping off,
// straight to the processing screen.
class ScanCameraViewController : public platform::ViewController,
                                 public platform::ImagePickerControllerDelegate {
    Q_OBJECT

public:
    explicit ScanCameraViewController(const QString& nibName = {});
    ~ScanCameraViewController() override;

    void viewDidLoad() override;

    platform::ImagePickerController* imagePicker() const { return imagePicker_; }
    ScanCameraOverlayView* overlay() const { return overlay_; }
    platform::View* messageView() const { return messageView_; }
    platform::View* pleaseWaitMessageView() const { return pleaseWaitMessageView_; }

    void didFinishPickingMediaWithInfo(platform::ImagePickerController* picker,
                                       const platform::ImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(platform::ImagePickerController* picker) override;
    void redirectToProcessOrCrop(const platform::Image& photo);

public slots:
    // An action the interface file may give a control, to open the camera again.
    void showCamera();
    void takePhoto();
    void hideCamera();

private:
    QPointer<platform::ImagePickerController> imagePicker_;
    QPointer<ScanCameraOverlayView> overlay_;
    platform::View* messageView_ = nullptr;
    platform::View* pleaseWaitMessageView_ = nullptr;
    platform::Label* messageLabel_ = nullptr;
    QString closedMessage_;
};
