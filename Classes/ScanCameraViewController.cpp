/*
 * Runs one scan. On load it shows a tip, hides the back button and presents a camera picker with
 * the scan overlay; the overlay's buttons call takePhoto and hideCamera. A photo closes the camera
 * and shows the please-wait view. Half a second later, this view is removed and the crop screen or
 * the processing screen is pushed, depending on the crop setting. A cancel shows the message view
 * with the picker's reason, or with the label's text from the interface file when there is none.
 * hideCamera clears both QPointers, so it dismisses the picker at most once.
 */
#include "ScanCameraViewController.h"

#include "ImageHelper.h"
#include "ScanCameraOverlayView.h"
#include "ScanCropViewController.h"
#include "ScanProcessViewController.h"
#include "SettingsController.h"
#include "TipsController.h"

#include "Platform/Label.h"
#include "Platform/Log.h"
#include "Platform/NavigationController.h"
#include "Platform/RunLoop.h"
#include "Platform/View.h"
#include "Platform/Window.h"

using platform::ImagePickerController;
using platform::Rect;

namespace {
// How long the please-wait message shows, once the camera has closed, before the photo
// goes on to the next screen.
constexpr double PleaseWaitSeconds = 0.5;
} // namespace

ScanCameraViewController::ScanCameraViewController(const QString& nibName)
    : ViewController(nibName) {
    outlet("messageView", messageView_);
    outlet("pleaseWaitMessageView", pleaseWaitMessageView_);
    // Where the message view says why the camera gave no photo.
    optionalOutlet("messageLabel", messageLabel_);
}

ScanCameraViewController::~ScanCameraViewController() {
    platform::Log::write(QStringLiteral("Camera dealloc"));
}

void ScanCameraViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    TipsController::showTip(
        QStringLiteral("Scan"),
        QStringLiteral(
            "Point the camera at the ingredients list of a product to check its halal status"));
    if (messageLabel_)
        closedMessage_ = messageLabel_->text();
    navigationItem()->setHidesBackButton(true);
    setTitle(QStringLiteral("Scan"));
    showCamera();
}

void ScanCameraViewController::showCamera() {
    auto picker = std::make_unique<ImagePickerController>();
    // The pointer is taken before ownership moves to presentModalViewController.
    imagePicker_ = picker.get();
    picker->setSourceType(platform::ImagePickerControllerSourceType::Camera);
    setWantsFullScreenLayout(true);
    picker->setShowsCameraControls(false);
    picker->setToolbarHidden(true);
    picker->setNavigationBarHidden(true);
    overlay_ = new ScanCameraOverlayView(
        Rect(0, 0, platform::Window::Width, platform::Window::Height), this);
    picker->setDelegate(this);
    picker->setCameraOverlayView(overlay_);
    presentModalViewController(std::move(picker), false);
}

void ScanCameraViewController::takePhoto() {
    // Does nothing once hideCamera has cleared the pointer or the picker is gone.
    if (imagePicker_)
        imagePicker_->takePicture();
}

void ScanCameraViewController::hideCamera() {
    if (!imagePicker_)
        return;
    // Dismisses the picker through the controller it was presented from.
    imagePicker_->parentViewController()->dismissModalViewControllerAnimated(true);
    // Clearing both pointers makes later calls to hideCamera, takePhoto and the Cancel button's
    // action do nothing.
    imagePicker_ = nullptr;
    overlay_ = nullptr;
}

void ScanCameraViewController::didFinishPickingMediaWithInfo(
    ImagePickerController*, const platform::ImagePickerMediaInfo& info) {
    messageView_->setHidden(true);
    pleaseWaitMessageView_->setHidden(false);
    hideCamera();
    // Every later step sees the pixels exactly as stored, with no orientation tag.
    const platform::Image photo = ImageHelper::rotateImage(info.originalImage, 0);
    // The photo is copied into the closure, so it stays valid after info is gone.
    platform::RunLoop::performAfterDelay(PleaseWaitSeconds, this,
                                         [this, photo] { redirectToProcessOrCrop(photo); });
}

void ScanCameraViewController::imagePickerControllerDidCancel(ImagePickerController* picker) {
    pleaseWaitMessageView_->setHidden(true);
    messageView_->setHidden(false);
    if (messageLabel_)
        messageLabel_->setText(picker->failureReason().isEmpty() ? closedMessage_
                                                                 : picker->failureReason());
    hideCamera();
}

void ScanCameraViewController::redirectToProcessOrCrop(const platform::Image& photo) {
    // This screen's view leaves before the next screen is pushed.
    view()->removeFromSuperview();
    platform::NavigationController* navigation = navigationController();
    if (SettingsController::getCropAfterScan()) {
        auto crop = std::make_unique<ScanCropViewController>(QStringLiteral("ScanCameraCropView"));
        crop->setHidesBottomBarWhenPushed(false);
        ScanCropViewController* next = crop.get();
        navigation->pushViewController(std::move(crop), false);
        // The image is handed over only after the push, through the pointer taken before ownership
        // moved.
        next->initWithImage(photo);
        return;
    }
    const platform::Size size = photo.size();
    auto process = std::make_unique<ScanProcessViewController>(QStringLiteral("ScanProcessView"));
    process->setHidesBottomBarWhenPushed(false);
    ScanProcessViewController* next = process.get();
    navigation->pushViewController(std::move(process), false);
    // Without cropping, the whole photo is the rectangle: a 1600 by 1200 photo gives (0, 0, 1600,
    // 1200).
    next->initWithImageAndRect(photo, Rect(0, 0, size.width, size.height));
}
