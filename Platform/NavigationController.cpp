/*
 * Keeps a stack of screens it owns as raw pointers, and one container view holding the bar and the
 * shown screen's view. Each push or pop marks a transition pending, and a single queued showTop()
 * call then swaps the shown view, lays out the bar and content, and refreshes the bar. The bar's
 * title comes from the top screen's navigation item and its back title from the screen below.
 * shown_ lags behind the top of the stack until that call runs.
 */
#include "Platform/NavigationController.h"

#include "Platform/ContainerView.h"
#include "Platform/NavigationBar.h"
#include "Platform/TabBarController.h"
#include "Platform/View.h"
#include "Platform/Window.h"

namespace platform {

NavigationController::NavigationController() = default;

// An empty pointer leaves the stack empty. Otherwise the screen is adopted as a child, then its
// ownership passes into the stack.
NavigationController::NavigationController(std::unique_ptr<ViewController> root) {
    if (root) {
        adoptChild(root.get());
        stack_.push_back(root.release());
    }
}

NavigationController::~NavigationController() {
    // A bar that never went into the view is still ours alone.
    if (bar_ && !bar_->parentWidget())
        delete bar_.data();
}

ViewController* NavigationController::topViewController() const {
    return stack_.empty() ? nullptr : stack_.back();
}

NavigationBar* NavigationController::navigationBar() {
    if (!bar_)
        setNavigationBar(new NavigationBar());
    return bar_;
}

void NavigationController::setNavigationBar(NavigationBar* bar) {
    bar_ = bar;
    // Every bar set here gets its own connection; a back tap pops with animation.
    connect(bar_, &NavigationBar::backTapped, this, [this] { popViewControllerAnimated(true); });
    if (container_) {
        bar_->setParent(container_);
        bar_->show();
    }
}

QString NavigationController::addChildFromInterfaceFile(QObject* child) {
    if (auto* bar = qobject_cast<NavigationBar*>(child)) {
        if (bar_)
            return QStringLiteral("a navigation controller has one navigation bar");
        setNavigationBar(bar);
        // Left without a parent until loadView() places it in the container; until then the
        // destructor deletes it.
        bar->setParent(nullptr);
        return {};
    }
    if (auto* screen = dynamic_cast<ViewController*>(child)) {
        if (!stack_.empty())
            return QStringLiteral("a navigation controller has one root screen");
        adoptChild(screen);
        stack_.push_back(screen);
        return {};
    }
    return QStringLiteral("a navigation controller holds its bar and its root screen, not \"%1\"")
        .arg(child->objectName());
}

void NavigationController::loadView() {
    // The container calls layoutContent() back, so the bar and content follow its size.
    container_ = new ContainerView([this] { layoutContent(); });
    container_->setFrame(
        Rect(0, Window::StatusBarHeight, Window::Width, Window::Height - Window::StatusBarHeight));
    setView(container_);
    navigationBar()->setParent(container_);
    bar_->show();
    // Shown directly here, not queued, so the root's view is in place before viewDidLoad() runs.
    showTop(false);
    viewDidLoad();
}

void NavigationController::pushViewController(std::unique_ptr<ViewController> screen,
                                              bool animated) {
    if (!screen)
        return;
    adoptChild(screen.get());
    stack_.push_back(screen.release());
    scheduleTransition(animated);
}

void NavigationController::popViewControllerAnimated(bool animated) {
    // The root screen is never popped.
    if (stack_.size() < 2)
        return;
    ViewController* leaving = stack_.back();
    stack_.pop_back();
    leave(leaving);
    scheduleTransition(animated);
}

void NavigationController::popToRootViewControllerAnimated(bool animated) {
    while (stack_.size() > 1) {
        ViewController* leaving = stack_.back();
        stack_.pop_back();
        leave(leaving);
    }
    scheduleTransition(animated);
}

void NavigationController::leave(ViewController* screen) {
    if (screen->isViewLoaded())
        screen->view()->removeFromSuperview();
    if (shown_ == screen)
        shown_ = nullptr;
    // The screen may be the one whose method popped it: it goes when that call returns.
    screen->deleteLater();
}

// Several pushes and pops before the event loop turns collapse into one showTop(), which shows
// whatever is on top by then. The animated flag of the first call is the one passed on.
void NavigationController::scheduleTransition(bool animated) {
    if (transitionPending_)
        return;
    transitionPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, animated] {
            transitionPending_ = false;
            showTop(animated);
        },
        Qt::QueuedConnection);
}

void NavigationController::showTop(bool) {
    ViewController* top = topViewController();
    if (!container_ || !top)
        return;
    // The previously shown view leaves the container; a popped screen's view was already removed
    // by leave().
    if (shown_ && shown_ != top && shown_->isViewLoaded())
        shown_->view()->removeFromSuperview();
    const bool arriving = shown_ != top;
    shown_ = top;
    // UniqueConnection keeps repeated showTop() calls for the same screen from connecting it
    // twice.
    connect(top->navigationItem(), &NavigationItem::changed, this, &NavigationController::updateBar,
            Qt::UniqueConnection);
    if (TabBarController* tabs = tabBarController())
        tabs->updateBottomBar();
    View* screenView = top->view();
    layoutContent();
    updateBar();
    // The view is added when its screen has just arrived, or when it was moved out of the
    // container; otherwise it is left where it is.
    if (arriving || screenView->parentWidget() != container_)
        container_->addSubview(screenView);
    // Keeps the bar above the screen view just added.
    bar_->raise();
}

void NavigationController::layoutContent() {
    if (!container_)
        return;
    const Rect own = container_->bounds();
    bar_->setFrame(Rect(0, 0, own.width(), NavigationBar::Height));
    bar_->setVisible(!barHidden_);
    // With the bar hidden, the content takes the container's full height.
    const float top = barHidden_ ? 0 : NavigationBar::Height;
    if (shown_ && shown_->isViewLoaded())
        shown_->view()->setFrame(Rect(0, top, own.width(), own.height() - top));
}

void NavigationController::updateBar() {
    ViewController* top = shown_;
    if (!bar_ || !top)
        return;
    QString backTitle;
    // Example: with root "Inbox" and top "Message", the back button reads "Inbox". A root alone
    // shows no back button.
    if (stack_.size() > 1)
        backTitle = stack_[stack_.size() - 2]->navigationItem()->title();
    bar_->showItem(top->navigationItem()->title(), backTitle,
                   stack_.size() > 1 && !top->navigationItem()->hidesBackButton());
}

void NavigationController::setNavigationBarHidden(bool hidden, bool) {
    barHidden_ = hidden;
    layoutContent();
}

void NavigationController::forwardAppearance(bool animated) {
    // Passed on to the shown screen only, not to the rest of the stack.
    if (shown_)
        shown_->viewWasAddedToWindow();
    (void)animated;
}

} // namespace platform
