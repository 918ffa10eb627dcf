#pragma once

#include "Platform/ViewController.h"

// The root of the settings tab, for now a screen that shows only its title.
class SettingsViewController : public platform::ViewController {
    Q_OBJECT

public:
    explicit SettingsViewController(const QString& nibName = {});
    void viewDidLoad() override;
};
