#pragma once

#include "Platform/TabBarController.h"

// The tab bar controller of the main interface file, holding its tab bar as an outlet.
class CustomTabBarController : public platform::TabBarController {
    Q_OBJECT

public:
    CustomTabBarController();

    platform::TabBar* mainTabBar() const { return mainTabBar_; }
    void setMainTabBar(platform::TabBar* tabBar) { mainTabBar_ = tabBar; }
    void viewDidLoad() override;

private:
    platform::TabBar* mainTabBar_ = nullptr;
};
