#include "ScanCameraReadyController.h"

#include "Platform/ClassRegistry.h"

PLATFORM_REGISTER_CLASS(ScanCameraReadyController)

ScanCameraReadyController::ScanCameraReadyController(const QString& nibName)
    : ViewController(nibName) {}

void ScanCameraReadyController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("Scan"));
}
