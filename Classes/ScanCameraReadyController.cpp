#include "ScanCameraReadyController.h"

#include "ScanCameraNotAvailableController.h"
#include "ScanCameraViewController.h"

#include "Platform/ClassRegistry.h"
#include "Platform/ImagePickerController.h"
#include "Platform/NavigationController.h"
#include "Platform/RunLoop.h"
#include "Platform/View.h"

PLATFORM_REGISTER_CLASS(ScanCameraReadyController)

using platform::ImagePickerController;

namespace {
// How long after the scan tab's root appears the camera screen is pushed.
constexpr double CameraDelaySeconds = 0.5;
} // namespace

ScanCameraReadyController::ScanCameraReadyController(const QString& nibName)
    : ViewController(nibName) {}

void ScanCameraReadyController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (ImagePickerController::isSourceTypeAvailable(
            platform::ImagePickerControllerSourceType::Camera)) {
        // Never cancelled: the camera opens even if the tab was left in the meantime.
        platform::RunLoop::scheduledTimer(CameraDelaySeconds, this,
                                          &ScanCameraReadyController::redirectToCamera);
        return;
    }
    view()->removeFromSuperview();
    auto noCamera = std::make_unique<ScanCameraNotAvailableController>();
    noCamera->setHidesBottomBarWhenPushed(false);
    navigationController()->pushViewController(std::move(noCamera), false);
}

void ScanCameraReadyController::redirectToCamera() {
    view()->removeFromSuperview();
    navigationController()->pushViewController(std::make_unique<ScanCameraViewController>(), true);
}
