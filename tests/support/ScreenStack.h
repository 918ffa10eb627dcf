#pragma once

#include "Platform/BarButton.h"
#include "Platform/NavigationBar.h"
#include "Platform/NavigationController.h"
#include "Platform/Window.h"
#include "support/TestSupport.h"

#include <QTest>
#include <memory>

namespace testsupport {

// A window holding one navigation stack, driven the way the user drives it: screens
// pushed by the code under test, the back button tapped, the window photographed.
class ScreenStack {
public:
    explicit ScreenStack(std::unique_ptr<platform::ViewController> root)
        : navigation_(new platform::NavigationController(std::move(root))) {
        window_.addSubview(navigation_->view());
        window_.makeKeyAndVisible();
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

    // The screen on show, as the class the test expects; null when it is another.
    template <class Screen> Screen* top() const {
        return dynamic_cast<Screen*>(navigation_->visibleViewController());
    }

    void tapBack() {
        platform::BarButton* back = navigation_->navigationBar()->backButton();
        QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
        settle();
    }

    void screenshot(const QString& name) {
        window_.saveScreenshot(outputDirectory() + QStringLiteral("/") + name +
                               QStringLiteral(".png"));
    }

private:
    platform::Window window_;
    platform::NavigationController* navigation_;
};

} // namespace testsupport
