/*
 * Shows a full-window camera screen whose photos come from the shared CameraSource. loadView
 * builds a black view with the preview and the optional overlay on top, then loads the first photo
 * into the preview. When the source is a chooser, the first appearance queues a file dialog, and a
 * chosen file replaces the photo. takePicture queues deliverPicture, which hands the current photo
 * to the delegate, or reports a cancel when there is none. taking_ ignores further takes until the
 * queued delivery runs.
 */
#include "Platform/ImagePickerController.h"

#include "Platform/CameraPreviewView.h"
#include "Platform/PhotoFile.h"
#include "Platform/View.h"
#include "Platform/Window.h"

#include <QFileDialog>

namespace platform {

ImagePickerController::ImagePickerController() = default;

// chooser_ is a QPointer and the dialog deletes itself on close, so only a dialog still open is
// deleted here.
ImagePickerController::~ImagePickerController() {
    if (chooser_)
        delete chooser_.data();
}

bool ImagePickerController::isSourceTypeAvailable(ImagePickerControllerSourceType type) {
    return type == ImagePickerControllerSourceType::Camera && CameraSource::shared().isAvailable();
}

// Replacing the overlay deletes the previous one, while setting the same one again keeps it.
// Before the view loads, loadView adds the overlay instead.
void ImagePickerController::setCameraOverlayView(View* overlay) {
    if (overlay_ && overlay_ != overlay)
        delete overlay_.data();
    overlay_ = overlay;
    if (overlay_ && isViewLoaded())
        view()->addSubview(overlay_);
}

void ImagePickerController::loadView() {
    auto* own = new View(Rect(0, 0, Window::Width, Window::Height));
    own->setBackgroundColor(Qt::black);
    preview_ = new CameraPreviewView(Rect(0, 0, Window::Width, Window::Height));
    own->addSubview(preview_);
    // Added after the preview, so the overlay sits above it.
    if (overlay_)
        own->addSubview(overlay_);
    setView(own);
    // The photo or failure message is in the preview before viewDidLoad runs.
    loadNextPhoto(CameraSource::shared());
    viewDidLoad();
}

void ImagePickerController::loadNextPhoto(CameraSource& source) {
    photo_ = source.nextPhoto(&failure_);
    if (photo_.isNull()) {
        preview_->showMessage(failure_);
        // The reason is on show now; the next opening of the camera moves on to a folder's
        // next photo instead of sticking on this one.
        source.advance();
    } else {
        preview_->showPhoto(photo_);
    }
}

void ImagePickerController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    // chooserShown_ limits the dialog to the first appearance of the picker.
    if (CameraSource::shared().kind() != CameraSource::Kind::Chooser || chooserShown_)
        return;
    chooserShown_ = true;
    // Not inside the presentation itself: the picker is on screen first.
    QMetaObject::invokeMethod(this, &ImagePickerController::openPhotoChooser, Qt::QueuedConnection);
}

void ImagePickerController::openPhotoChooser() {
    // The filter is the photo name filters joined by spaces inside "Photos (…)".
    chooser_ = new QFileDialog(
        view()->window(), QStringLiteral("Choose a photo of an ingredients list"), QDir::homePath(),
        QStringLiteral("Photos (%1)").arg(PhotoFile::nameFilters().join(QLatin1Char(' '))));
    chooser_->setFileMode(QFileDialog::ExistingFile);
    chooser_->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser_, &QFileDialog::fileSelected, this, [this](const QString& file) {
        // A one-off source named by the chosen file, so the shared source is not moved; the
        // picture is still delivered only through takePicture.
        CameraSource chosen = CameraSource::named(file);
        loadNextPhoto(chosen);
    });
    // Closing the dialog without a choice reports a cancel.
    connect(chooser_, &QFileDialog::rejected, this, [this] {
        if (delegate_)
            delegate_->imagePickerControllerDidCancel(this);
    });
    chooser_->open();
}

void ImagePickerController::takePicture() {
    // Further clicks before the queued delivery runs are ignored.
    if (taking_)
        return;
    taking_ = true;
    QMetaObject::invokeMethod(this, &ImagePickerController::deliverPicture, Qt::QueuedConnection);
}

void ImagePickerController::deliverPicture() {
    // Cleared first, so a later take works even when there is no delegate.
    taking_ = false;
    if (!delegate_)
        return;
    if (photo_.isNull()) {
        delegate_->imagePickerControllerDidCancel(this);
        return;
    }
    // A named source moves on only after a photo is delivered, so the next opening shows the
    // following photo.
    if (CameraSource::shared().kind() == CameraSource::Kind::Named)
        CameraSource::shared().advance();
    delegate_->didFinishPickingMediaWithInfo(this, {photo_});
}

} // namespace platform
