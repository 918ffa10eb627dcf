#pragma once

#include "Platform/CameraSource.h"
#include "Platform/Image.h"
#include "Platform/ViewController.h"

#include <QPointer>

#include <QFileDialog>

namespace platform {

class CameraPreviewView;
class ImagePickerController;

// Where the picker takes its pictures from; the camera is the only source asked for.
enum class ImagePickerControllerSourceType { Camera = 1 };

// What a picture taken comes with.
struct ImagePickerMediaInfo {
    Image originalImage;
};

// What the picker tells the screen that presented it.
class ImagePickerControllerDelegate {
public:
    virtual ~ImagePickerControllerDelegate() = default;
    virtual void didFinishPickingMediaWithInfo(ImagePickerController* picker,
                                               const ImagePickerMediaInfo& info) = 0;
    virtual void imagePickerControllerDidCancel(ImagePickerController* picker) = 0;
};

// The camera, presented modally over the whole window. On the desktop its photos come
// from the shared CameraSource: the preview shows the photo the next picture takes, under
// the overlay view. Pictures are delivered to the delegate at the next turn of the event
// loop, never inside the click that took them, so the delegate may dismiss the picker (and the
// button clicked) while it handles the picture; a picture that cannot be read is reported as a
// cancel, with the reason in failureReason() and on the preview.
class ImagePickerController : public ViewController {
    Q_OBJECT

public:
    ImagePickerController();
    ~ImagePickerController() override;

    static bool isSourceTypeAvailable(ImagePickerControllerSourceType type);

    ImagePickerControllerSourceType sourceType() const { return sourceType_; }
    void setSourceType(ImagePickerControllerSourceType type) { sourceType_ = type; }
    // The stand-in has no controls, toolbar or bar of its own to show; the settings are kept.
    bool showsCameraControls() const { return showsCameraControls_; }
    void setShowsCameraControls(bool shows) { showsCameraControls_ = shows; }
    bool isToolbarHidden() const { return toolbarHidden_; }
    void setToolbarHidden(bool hidden) { toolbarHidden_ = hidden; }
    bool isNavigationBarHidden() const { return navigationBarHidden_; }
    void setNavigationBarHidden(bool hidden) { navigationBarHidden_ = hidden; }

    ImagePickerControllerDelegate* delegate() const { return delegate_; }
    void setDelegate(ImagePickerControllerDelegate* delegate) { delegate_ = delegate; }

    // The picker takes the view and lays it over the preview.
    View* cameraOverlayView() const { return overlay_; }
    void setCameraOverlayView(View* overlay);

    void takePicture();

    // Why there is no photo to take; empty while there is one.
    const QString& failureReason() const { return failure_; }
    CameraPreviewView* preview() const { return preview_; }
    // The photo chooser, while it is open (no photo source named).
    QFileDialog* photoChooser() const { return chooser_; }

    void viewDidAppear(bool animated) override;

protected:
    void loadView() override;

private:
    void loadNextPhoto(CameraSource& source);
    void openPhotoChooser();
    void deliverPicture();

    ImagePickerControllerSourceType sourceType_ = ImagePickerControllerSourceType::Camera;
    bool showsCameraControls_ = true;
    bool toolbarHidden_ = false;
    bool navigationBarHidden_ = false;
    ImagePickerControllerDelegate* delegate_ = nullptr;
    QPointer<View> overlay_;
    CameraPreviewView* preview_ = nullptr;
    QPointer<QFileDialog> chooser_;
    bool chooserShown_ = false;
    Image photo_;
    QString failure_;
    bool taking_ = false;
};

} // namespace platform
