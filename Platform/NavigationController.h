#pragma once

#include "Platform/ContainerView.h"
#include "Platform/NavigationBar.h"
#include "Platform/ViewController.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace platform {

class ContainerView;
class NavigationBar;

// A stack of screens under a navigation bar. The stack owns its screens: a screen that
// leaves it is destroyed (once the call that popped it has returned). A push or pop
// takes effect on screen at the next turn of the event loop, so a pushed screen's view
// is not built by the push itself.
class NavigationController : public ViewController {
    Q_OBJECT

public:
    NavigationController();
    explicit NavigationController(std::unique_ptr<ViewController> root);
    ~NavigationController() override;

    void pushViewController(std::unique_ptr<ViewController> screen, bool animated);
    void popViewControllerAnimated(bool animated);
    void popToRootViewControllerAnimated(bool animated);

    const std::vector<ViewController*>& viewControllers() const { return stack_; }
    ViewController* topViewController() const;
    // The screen whose view is on show (the top one once a push or pop took effect).
    ViewController* visibleViewController() const { return shown_; }

    // The bar; an interface file may give its own class. Made on first use otherwise.
    NavigationBar* navigationBar();
    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated);

    bool loadsViewFromInterfaceFile() const override { return false; }
    QString addChildFromInterfaceFile(QObject* child) override;

protected:
    void loadView() override;
    void forwardAppearance(bool animated) override;

private:
    void setNavigationBar(NavigationBar* bar);
    void scheduleTransition(bool animated);
    void showTop(bool animated);
    void layoutContent();
    void updateBar();
    void leave(ViewController* screen);

    std::vector<ViewController*> stack_;
    QPointer<ViewController> shown_;
    QPointer<NavigationBar> bar_;
    QPointer<ContainerView> container_;
    bool barHidden_ = false;
    bool transitionPending_ = false;
};

} // namespace platform
