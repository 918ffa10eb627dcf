#pragma once

#include "Platform/TabBarController.h"

// The tab bar controller of the main interface file, holding its tab bar as an outlet.
class CustomTabBarController : public platform::TabBarController {
    Q_OBJECT

public:
    CustomTabBarController();

    void viewDidLoad() override;

private:
    platform::TabBar* mainTabBar_ = nullptr;
};
