#pragma once

#include "Platform/Image.h"
#include "Platform/ViewController.h"

#include <QPointer>

#include "ScanCameraCropView.h"
namespace platform {
class Button;
}

// The step between camera and processing: the user selects the area of the photo to read
// and presses Done. The photo arrives after the push, before the view is built, because
// the crop view is placed from the photo's size.
class ScanCropViewController : public platform::ViewController {
    Q_OBJECT

public:
    explicit ScanCropViewController(const QString& nibName = {});
    ~ScanCropViewController() override;

    // The screen's entry, right after the push.
    void initWithImage(const platform::Image& photo);
    void viewDidLoad() override;

    const platform::Image& rawImage() const { return rawImage_; }
    ScanCameraCropView* clipView() const { return clipView_; }
    platform::Button* doneButton() const { return doneButton_; }

public slots:
    void redirectToProcessing();

private:
    void addDoneButton();
    void showPhoto();

    platform::Image rawImage_;
    QPointer<ScanCameraCropView> clipView_;
    QPointer<platform::Button> doneButton_;
};
