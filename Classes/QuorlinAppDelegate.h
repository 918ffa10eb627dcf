#pragma once

#include "Platform/ApplicationDelegate.h"
#include "Platform/OutletTarget.h"

#include <QObject>

namespace platform {
class TabBarController;
class Window;
} // namespace platform

// The application's delegate, made by the main interface file with its window and tab
// bar controller. It readies the catalogue and the settings at launch and shows the
// start-up screen, which later asks it to show the start tab.
class QuorlinAppDelegate : public QObject,
                           public platform::ApplicationDelegate,
                           public platform::OutletTarget {
    Q_OBJECT

public:
    QuorlinAppDelegate();

    platform::Window* window() const { return window_; }
    void setWindow(platform::Window* window) { window_ = window; }
    platform::TabBarController* tabBarController() const { return tabBarController_; }
    void setTabBarController(platform::TabBarController* controller) {
        tabBarController_ = controller;
    }

    void setFirstUseDefaults();
    void createEditableCopyOfDatabaseIfNeeded();
    void showTab(int index);
    void setDesign();
    void showAnimation();
    void applicationDidFinishLaunching(platform::Application* application) override;

private:
    platform::Window* window_ = nullptr;
    platform::TabBarController* tabBarController_ = nullptr;
};
