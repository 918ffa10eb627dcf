#pragma once

#include "Platform/Application.h"
#include "Platform/NavigationController.h"
#include "Platform/RunLoop.h"
#include "Platform/TabBarController.h"
#include "QuorlinAppDelegate.h"
#include "SettingsController.h"
#include "support/ScreenActions.h"
#include "support/TestSupport.h"

namespace testsupport {

// The whole application on the manual clock, for a test that launches it when it is ready
// (and may launch it again). On the way out it ends the application, forgets every call
// still waiting and gives the clock back.
class ApplicationOnManualClock {
public:
    ApplicationOnManualClock() { platform::RunLoop::useManualClock(true); }
    ~ApplicationOnManualClock() {
        platform::Application::terminate();
        platform::RunLoop::cancelAll();
        platform::RunLoop::useManualClock(false);
        settle();
    }
    ApplicationOnManualClock(const ApplicationOnManualClock&) = delete;
    ApplicationOnManualClock& operator=(const ApplicationOnManualClock&) = delete;

    // The delegate of the application launched last.
    static QuorlinAppDelegate* delegate() {
        return dynamic_cast<QuorlinAppDelegate*>(
            platform::Application::sharedApplication()->delegate());
    }
};

// The whole application, launched as the user launches it (the real catalogue is copied
// on the way), on the manual clock and with tips off, opened on one tab.
class LaunchedApplication : public ApplicationOnManualClock {
public:
    explicit LaunchedApplication(int tab) {
        platform::Application::launch();
        SettingsController::setTipsOn(false);
        SettingsController::setStartupViewIndex(tab);
        platform::RunLoop::advance(2.0);
        settle();
    }

    platform::Window* window() const { return delegate()->window(); }
    // The navigation stack of the tab on show.
    platform::NavigationController* navigation() const {
        return dynamic_cast<platform::NavigationController*>(
            delegate()->tabBarController()->selectedViewController());
    }
    template <class Screen> Screen* top() const { return visibleScreen<Screen>(navigation()); }
    void tapBack() { testsupport::tapBack(navigation()); }
    void screenshot(const QString& name) { saveScreenshot(window(), name); }
};

} // namespace testsupport
