#pragma once

#include "Platform/ViewController.h"

// The root of the scan tab, for now a screen that shows only its title.
class ScanCameraReadyController : public platform::ViewController {
    Q_OBJECT

public:
    explicit ScanCameraReadyController(const QString& nibName = {});
    void viewDidLoad() override;
};
