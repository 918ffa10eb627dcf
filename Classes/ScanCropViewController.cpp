/*
 * Runs the crop step between the camera and processing. initWithImage stores the photo first,
 * because touching the view in addDoneButton loads it, and viewDidLoad then builds the crop view
 * from that stored photo. The Done button hands the photo and the crop view's rectangle to a newly
 * pushed processing controller. clipView_ and doneButton_ are QPointers, which become null if
 * their views are destroyed.
 */
#include "ScanCropViewController.h"

#include "ScanCameraCropView.h"
#include "ScanProcessViewController.h"
#include "TipsController.h"

#include "Platform/Button.h"
#include "Platform/Log.h"
#include "Platform/NavigationController.h"
#include "Platform/View.h"

using platform::Rect;

ScanCropViewController::ScanCropViewController(const QString& nibName) : ViewController(nibName) {}

ScanCropViewController::~ScanCropViewController() {
    platform::Log::write(QStringLiteral("Crop dealloc"));
}

void ScanCropViewController::initWithImage(const platform::Image& photo) {
    // This must precede addDoneButton, since the view load it triggers reads rawImage_ in
    // showPhoto.
    rawImage_ = photo;
    TipsController::showTip(
        QStringLiteral("Select Area"),
        QStringLiteral("Drag and resize to select the area of the photo you wish to scan for "
                       "E-numbers for. Select a small area to scan to get fast accurate results."));
    // The first use of the view builds it, and with it the crop view, from the photo.
    addDoneButton();
    view()->setBackgroundColor(Qt::transparent);
    setTitle(QStringLiteral("Select Area"));
}

void ScanCropViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    navigationItem()->setHidesBackButton(true);
    showPhoto();
}

void ScanCropViewController::showPhoto() {
    // The crop view takes the controller's whole frame, so its geometry is worked out from the
    // view's size and the photo.
    clipView_ = new ScanCameraCropView(view()->frame(), rawImage_);
    view()->addSubview(clipView_);
}

void ScanCropViewController::addDoneButton() {
    doneButton_ = platform::Button::buttonWithType(platform::ButtonType::RoundedRect);
    doneButton_->setTitle(QStringLiteral("Done"), platform::ControlState::Normal);
    const Rect own = view()->frame();
    // The button is 150 by 50, centred sideways (75 points either side of the middle), with its
    // top 160 points above the view's bottom.
    doneButton_->setFrame(Rect(own.width() * 0.5f - 75, own.height() - 160, 150, 50));
    doneButton_->addTarget(this, &ScanCropViewController::redirectToProcessing,
                           platform::ControlEvent::TouchUpInside);
    view()->addSubview(doneButton_);
}

void ScanCropViewController::redirectToProcessing() {
    view()->removeFromSuperview();
    auto process = std::make_unique<ScanProcessViewController>(QStringLiteral("ScanProcessView"));
    // A raw pointer is kept because ownership moves into the navigation controller on the next
    // line.
    ScanProcessViewController* next = process.get();
    navigationController()->pushViewController(std::move(process), true);
    // The processing controller gets its input only after the push, matching its own entry, which
    // defers recognition to a later turn.
    next->initWithImageAndRect(rawImage_, clipView_->getCropRect());
}
