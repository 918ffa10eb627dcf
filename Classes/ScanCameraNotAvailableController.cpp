#include "ScanCameraNotAvailableController.h"

#include "Platform/NavigationController.h"

ScanCameraNotAvailableController::ScanCameraNotAvailableController(const QString& nibName)
    : ViewController(nibName) {}

void ScanCameraNotAvailableController::viewDidLoad() {
    ViewController::viewDidLoad();
    navigationItem()->setHidesBackButton(true);
    // Nothing shows the bar again: without a camera the scan tab has nowhere else to go.
    navigationController()->setNavigationBarHidden(true, false);
}
