#pragma once

#include "Platform/ViewController.h"

// Shown in the scan tab instead of the camera when the device has none; what it says
// comes from its interface file.
class ScanCameraNotAvailableController : public platform::ViewController {
    Q_OBJECT

public:
    explicit ScanCameraNotAvailableController(const QString& nibName = {});
    void viewDidLoad() override;
};
