/*
 * Manages one screen: loads its view on first use, walks the chain of parent screens and shows a
 * screen presented over the window. The view comes from a named interface file or one found from
 * the class name. Without a file, a plain view fills the area below the status bar. appear() runs
 * viewWillAppear, forwardAppearance and viewDidAppear in that order. It runs when the view enters
 * a window and again when a presented screen is dismissed.
 */
#include "Platform/ViewController.h"

#include "Platform/InterfaceLoader.h"
#include "Platform/NavigationController.h"
#include "Platform/TabBarController.h"
#include "Platform/View.h"
#include "Platform/Window.h"

#include <cstdlib>
#include <cxxabi.h>

namespace platform {

ViewController::ViewController(const QString& nibName) : nibName_(nibName) {}

ViewController::~ViewController() {
    // The presented screen goes first, while this screen still exists.
    modal_.reset();
    if (view_) {
        // Cleared before the delete so the view no longer points back at this screen.
        view_->controller_ = nullptr;
        delete view_.data();
    }
}

View* ViewController::view() {
    if (!view_)
        loadView();
    return view_;
}

void ViewController::setView(View* view) {
    view_ = view;
    // This back-pointer is what lets View::addSubview tell the screen that its view entered a
    // window.
    view->controller_ = this;
}

QString ViewController::defaultNibName() const {
    int status = 0;
    // Uses the dynamic type, so a subclass gets its own name. If demangling fails, the name is
    // empty and no file is found.
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    QString name = QString::fromUtf8(status == 0 && demangled ? demangled : "");
    std::free(demangled);
    // Drops any namespace, so "app::FooViewController" tries "FooViewController" and then
    // "FooView".
    name = name.section(QStringLiteral("::"), -1);
    if (InterfaceLoader::exists(name))
        return name;
    if (name.endsWith(QStringLiteral("Controller"))) {
        name.chop(static_cast<int>(qstrlen("Controller")));
        if (InterfaceLoader::exists(name))
            return name;
    }
    return {};
}

void ViewController::loadView() {
    const QString name = nibName_.isEmpty() ? defaultNibName() : nibName_;
    if (name.isEmpty()) {
        // 320 wide and 460 high, the window less the 20-point status bar.
        auto* plain = new View(Rect(0, 0, Window::Width, Window::Height - Window::StatusBarHeight));
        setView(plain);
        viewDidLoad();
        return;
    }
    try {
        InterfaceLoader::Contents contents = InterfaceLoader::load(name, this);
        auto* root = qobject_cast<View*>(contents.root.get());
        // Thrown inside the try, so the catch below handles it, and contents, still owning
        // everything, deletes it.
        if (!root)
            throw InterfaceError(
                QStringLiteral("%1.ui: the root of a screen's file must be a View").arg(name));
        // The screen's destructor deletes the root view from here on; the other top-level objects
        // get this screen as their QObject parent and are deleted with it.
        contents.root.release();
        for (auto& object : contents.topLevelObjects)
            object.release()->setParent(this);
        setView(root);
    } catch (const InterfaceError& error) {
        InterfaceLoader::fail(error);
    }
    viewDidLoad();
}

void ViewController::setTitle(const QString& title) {
    title_ = title;
    navigationItem_.setTitle(title);
}

NavigationController* ViewController::navigationController() const {
    // parent_ is set by adoptChild() and by presenting, so the nearest container up either path is
    // found.
    for (ViewController* p = parent_; p; p = p->parent_) {
        if (auto* navigation = dynamic_cast<NavigationController*>(p))
            return navigation;
    }
    return nullptr;
}

TabBarController* ViewController::tabBarController() const {
    for (ViewController* p = parent_; p; p = p->parent_) {
        if (auto* tabs = dynamic_cast<TabBarController*>(p))
            return tabs;
    }
    return nullptr;
}

void ViewController::adoptChild(ViewController* child) {
    // The QObject parent owns the child; parent_ is the chain the lookups walk.
    child->setParent(this);
    child->parent_ = this;
}

void ViewController::presentModalViewController(std::unique_ptr<ViewController> screen, bool) {
    // A screen may present from viewDidLoad, before its view is in a window: the window of
    // the stack it is on then serves, as long as that stack is on show.
    Window* window = view()->window();
    if (!window && parent_ && parent_->isViewLoaded())
        window = parent_->view()->window();
    // When there is no window or no screen, nothing is shown, and the screen passed in is
    // destroyed with its unique_ptr.
    if (!window || !screen)
        return;
    modal_ = std::move(screen);
    modal_->parent_ = this;
    View* shown = modal_->view();
    shown->setFrame(Rect(0, 0, Window::Width, Window::Height));
    // Adding the view to the window makes the presented screen appear through
    // viewWasAddedToWindow().
    window->addSubview(shown);
}

void ViewController::dismissModalViewControllerAnimated(bool animated) {
    if (!modal_) {
        // Asked of the presented screen: the one that presented it does the work.
        if (parent_ && parent_->modal_.get() == this)
            parent_->dismissModalViewControllerAnimated(animated);
        return;
    }
    // The presented screen may be the one asking; it goes once its call has returned.
    ViewController* leaving = modal_.release();
    if (leaving->isViewLoaded())
        leaving->view()->removeFromSuperview();
    leaving->deleteLater();
    if (isViewLoaded() && view()->window())
        appear(animated);
}

void ViewController::viewDidLoad() {}
void ViewController::viewWillAppear(bool) {}
void ViewController::viewDidAppear(bool) {}

QString ViewController::addChildFromInterfaceFile(QObject* child) {
    return QStringLiteral("a screen holds nothing in the file that makes it (\"%1\"); its view "
                          "comes from its own interface file")
        .arg(child->objectName());
}

void ViewController::viewWasAddedToWindow() {
    appear(false);
}

void ViewController::forwardAppearance(bool) {}

void ViewController::appear(bool animated) {
    // Makes sure the view is loaded before the life-cycle calls.
    view();
    viewWillAppear(animated);
    forwardAppearance(animated);
    viewDidAppear(animated);
}

} // namespace platform
