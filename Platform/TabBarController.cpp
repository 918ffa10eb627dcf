/*
 * Keeps a list of tab screens and one tab bar in step. setViewControllers and
 * addChildFromInterfaceFile fill tabs_, refreshItems rebuilds the bar's items from each tab's
 * title and image, and a tap on the bar comes back through setSelectedIndex. Nothing is placed
 * until loadView makes the container; from then on showSelected puts the selected tab's view into
 * the container under the bar, and layoutContent sizes both. bar_ and container_ are QPointers, so
 * they read as null once Qt deletes those widgets.
 */
#include "Platform/TabBarController.h"

#include "Platform/ContainerView.h"
#include "Platform/NavigationController.h"
#include "Platform/TabBar.h"
#include "Platform/View.h"
#include "Platform/Window.h"

namespace platform {

TabBarController::TabBarController() = default;
TabBarController::~TabBarController() {
    // A bar that never went into the view is still ours alone.
    if (bar_ && !bar_->parentWidget())
        delete bar_.data();
}

// Made on first use, so a controller that got no bar from an interface file has a default one by
// the time loadView asks for it.
TabBar* TabBarController::tabBar() {
    if (!bar_)
        setTabBar(new TabBar());
    return bar_;
}

// Connects the bar's taps to selection and fills it with the current tabs. If the view already
// exists, the bar goes straight into the container; otherwise loadView parents it later.
void TabBarController::setTabBar(TabBar* bar) {
    bar_ = bar;
    connect(bar_, &TabBar::itemTapped, this, &TabBarController::setSelectedIndex);
    refreshItems();
    if (container_) {
        bar_->setParent(container_);
        bar_->show();
    }
}

// Old tabs go through deleteLater, so they are deleted from the event loop rather than during this
// call. Each new screen is adopted as a child before the controller takes the pointer its
// unique_ptr gives up. The selection returns to the first tab.
void TabBarController::setViewControllers(std::vector<std::unique_ptr<ViewController>> screens) {
    for (ViewController* old : tabs_)
        old->deleteLater();
    tabs_.clear();
    for (auto& screen : screens) {
        adoptChild(screen.get());
        tabs_.push_back(screen.release());
    }
    selected_ = 0;
    refreshItems();
    showSelected();
}

// An empty string means the child was taken; anything else is the error message. The bar is
// detached from any parent the file gave it, so that setTabBar decides where it goes.
QString TabBarController::addChildFromInterfaceFile(QObject* child) {
    if (auto* bar = qobject_cast<TabBar*>(child)) {
        if (bar_)
            return QStringLiteral("a tab bar controller has one tab bar");
        bar->setParent(nullptr);
        setTabBar(bar);
        return {};
    }
    // Any other ViewController becomes the next tab, in the order the file gives them.
    if (auto* screen = dynamic_cast<ViewController*>(child)) {
        adoptChild(screen);
        tabs_.push_back(screen);
        refreshItems();
        return {};
    }
    return QStringLiteral("a tab bar controller holds its tab bar and its tabs, not \"%1\"")
        .arg(child->objectName());
}

void TabBarController::refreshItems() {
    if (!bar_)
        return;
    // One item per tab, in tab order, so the index itemTapped sends back is the tab's index.
    std::vector<TabBar::Item> items;
    for (ViewController* tab : tabs_)
        items.push_back({tab->tabTitle(), Image::named(tab->tabImage())});
    bar_->setItems(std::move(items));
    bar_->setSelectedIndex(selected_);
}

ViewController* TabBarController::selectedViewController() const {
    // An out-of-range selection gives null rather than indexing past tabs_; for example, selected_
    // is 0 while there are no tabs.
    if (selected_ < 0 || selected_ >= static_cast<int>(tabs_.size()))
        return nullptr;
    return tabs_[static_cast<size_t>(selected_)];
}

void TabBarController::setSelectedIndex(int index) {
    if (index < 0 || index >= static_cast<int>(tabs_.size()))
        return;
    // The previous tab is read before selected_ changes. Its view is taken out of the container
    // only if it was loaded. Choosing the tab that is already selected leaves its view in place.
    ViewController* previous = selectedViewController();
    selected_ = index;
    if (bar_)
        bar_->setSelectedIndex(index);
    if (previous && previous != selectedViewController() && previous->isViewLoaded())
        previous->view()->removeFromSuperview();
    showSelected();
}

void TabBarController::loadView() {
    container_ = new ContainerView([this] { layoutContent(); });
    container_->setFrame(
        Rect(0, Window::StatusBarHeight, Window::Width, Window::Height - Window::StatusBarHeight));
    setView(container_);
    // tabBar() makes a default bar if none was set, so bar_ is non-null from here on.
    tabBar()->setParent(container_);
    bar_->show();
    showSelected();
    viewDidLoad();
}

void TabBarController::showSelected() {
    ViewController* tab = selectedViewController();
    // There is no container before loadView and no selection without tabs; in either case nothing
    // happens.
    if (!container_ || !tab)
        return;
    View* tabView = tab->view();
    layoutContent();
    if (tabView->parentWidget() != container_)
        container_->addSubview(tabView);
    // Keeps the bar above the tab's view, which may just have been added on top of it.
    bar_->raise();
}

bool TabBarController::bottomBarHidden() const {
    // Only a navigation stack holding more than its root screen can hide the bar.
    auto* stack = dynamic_cast<NavigationController*>(selectedViewController());
    return stack && stack->viewControllers().size() > 1 && stack->visibleViewController() &&
           stack->visibleViewController()->hidesBottomBarWhenPushed();
}

void TabBarController::updateBottomBar() {
    layoutContent();
}

void TabBarController::layoutContent() {
    if (!container_)
        return;
    const Rect own = container_->bounds();
    const bool hidden = bottomBarHidden();
    // Example: with container bounds of 320 by 460, the bar spans y 411 to 460 and the tab is 320
    // by 411. When the bar is hidden, it keeps its frame but is not shown, and the tab gets the
    // full 460.
    bar_->setFrame(Rect(0, own.height() - TabBar::Height, own.width(), TabBar::Height));
    bar_->setVisible(!hidden);
    ViewController* tab = selectedViewController();
    if (tab && tab->isViewLoaded())
        tab->view()->setFrame(
            Rect(0, 0, own.width(), own.height() - (hidden ? 0 : TabBar::Height)));
}

void TabBarController::forwardAppearance(bool) {
    // Whatever the argument, only the selected tab is told that it was added to the window.
    if (ViewController* tab = selectedViewController())
        tab->viewWasAddedToWindow();
}

} // namespace platform
