#pragma once

#include "Platform/ViewController.h"

// The scan tab's root: each time it is about to appear it opens a new camera screen half
// a second later, or at once the no-camera screen when there is no camera.
class ScanCameraReadyController : public platform::ViewController {
    Q_OBJECT

public:
    explicit ScanCameraReadyController(const QString& nibName = {});

    void viewWillAppear(bool animated) override;
    void redirectToCamera();
};
