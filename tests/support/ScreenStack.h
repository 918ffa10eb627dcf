#pragma once

#include "Platform/NavigationController.h"
#include "Platform/Window.h"
#include "support/ScreenActions.h"
#include "support/TestSupport.h"

#include <memory>

namespace testsupport {

// A window holding one navigation stack, for a screen tried on its own.
class ScreenStack {
public:
    explicit ScreenStack(std::unique_ptr<platform::ViewController> root)
        : navigation_(new platform::NavigationController(std::move(root))) {
        // Key first, so that a root screen's tip finds the window as its view loads.
        window_.makeKeyAndVisible();
        window_.addSubview(navigation_->view());
        settle();
    }
    ~ScreenStack() {
        delete navigation_;
        settle();
    }
    ScreenStack(const ScreenStack&) = delete;
    ScreenStack& operator=(const ScreenStack&) = delete;

    platform::Window& window() { return window_; }
    platform::NavigationController* navigation() const { return navigation_; }

    template <class Screen> Screen* push(std::unique_ptr<Screen> screen) {
        Screen* pushed = screen.get();
        navigation_->pushViewController(std::move(screen), true);
        settle();
        return pushed;
    }
    template <class Screen> Screen* top() const { return visibleScreen<Screen>(navigation_); }
    void tapBack() { testsupport::tapBack(navigation_); }
    void screenshot(const QString& name) { saveScreenshot(&window_, name); }

private:
    platform::Window window_;
    platform::NavigationController* navigation_;
};

} // namespace testsupport
