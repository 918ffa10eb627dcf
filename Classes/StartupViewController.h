#pragma once

#include "Platform/ViewController.h"

// The screen shown at launch: two seconds later it has the delegate show the start tab,
// asks for the welcome tip a second after that, and goes.
class StartupViewController : public platform::ViewController {
    Q_OBJECT

public:
    explicit StartupViewController(const QString& nibName = {});

    void showWelcomeTip();
    void redirectToTab();
    void viewDidLoad() override;
};
