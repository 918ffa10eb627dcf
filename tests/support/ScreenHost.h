#pragma once

#include "Platform/NavigationController.h"
#include "Platform/Window.h"
#include "support/TestSupport.h"

#include <memory>

namespace testsupport {

// A screen at the root of a navigation stack in a window on show, as a tab shows it.
// The screen's view has loaded and appeared when the host is made.
template <class Screen> class ScreenHost {
public:
    explicit ScreenHost(std::unique_ptr<Screen> root) : screen(root.get()) {
        navigation = new platform::NavigationController(std::move(root));
        window.addSubview(navigation->view());
        window.makeKeyAndVisible();
        settle();
    }
    ~ScreenHost() { delete navigation; }
    ScreenHost(const ScreenHost&) = delete;
    ScreenHost& operator=(const ScreenHost&) = delete;

    platform::Window window;
    Screen* screen;
    platform::NavigationController* navigation = nullptr;
};

} // namespace testsupport
