/*
 * Owns the one shared application. main sets up Qt and the fatal-error presenter. launch replaces
 * any earlier instance and loads the main interface file. terminate deletes the instance together
 * with every object that file made. The file must have a Window root whose applicationDelegate
 * property names a top-level delegate object, and that delegate is told when launching finishes.
 */
#include "Platform/Application.h"

#include "Platform/ApplicationDelegate.h"
#include "Platform/FatalError.h"
#include "Platform/FatalErrorAlert.h"
#include "Platform/Font.h"
#include "Platform/InterfaceLoader.h"
#include "Platform/StatusBar.h"
#include "Platform/Window.h"

#include <QApplication>
#include <QDesktopServices>

namespace platform {

namespace {

// A function-local static, so the pointer reads null before any launch and after terminate.
Application*& shared() {
    static Application* application = nullptr;
    return application;
}

} // namespace

Application::Application() = default;

Application::~Application() {
    // Screens first, then the window they were shown in.
    while (!madeByInterface_.empty())
        madeByInterface_.pop_back();
    // Cleared only if it still points here, so deleting any other instance leaves the shared one
    // alone.
    if (shared() == this)
        shared() = nullptr;
}

Application* Application::sharedApplication() {
    return shared();
}

int Application::main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorlin"));
    QApplication::setFont(Font::systemFontOfSize(14));
    // Set before launch, so a fatal error raised while the interface loads is presented by
    // FatalErrorAlert::present.
    FatalError::setPresenter(FatalErrorAlert::present);
    launch();
    const int code = QApplication::exec();
    terminate();
    return code;
}

Application* Application::launch(const QString& mainInterfaceFile) {
    terminate();
    // Set before loading, so sharedApplication() already returns the new instance while the
    // interface is built and while the delegate runs.
    shared() = new Application();
    shared()->loadMainInterface(mainInterfaceFile);
    shared()->delegate_->applicationDidFinishLaunching(shared());
    return shared();
}

void Application::terminate() {
    delete shared();
}

void Application::loadMainInterface(const QString& name) {
    try {
        InterfaceLoader::Contents contents = InterfaceLoader::load(name, this);
        if (!qobject_cast<Window*>(contents.root.get()))
            throw InterfaceError(QStringLiteral("%1.ui: the root must be a Window").arg(name));
        const QString delegateName = contents.root->property("applicationDelegate").toString();
        madeByInterface_.push_back(std::move(contents.root));
        for (auto& object : contents.topLevelObjects) {
            // Matched by object name. If several objects share the name, the last one decides, and
            // one that is not an ApplicationDelegate leaves delegate_ null.
            if (object->objectName() == delegateName)
                delegate_ = dynamic_cast<ApplicationDelegate*>(object.get());
            madeByInterface_.push_back(std::move(object));
        }
        if (!delegate_)
            throw InterfaceError(
                QStringLiteral("%1.ui: \"applicationDelegate\" of the window must "
                               "name an application delegate of the file, not \"%2\"")
                    .arg(name, delegateName));
    } catch (const InterfaceError& error) {
        InterfaceLoader::fail(error);
    }
}

Window* Application::keyWindow() const {
    return Window::keyWindow();
}

void Application::setStatusBarStyle(int style) {
    // Kept even when there is no window.
    statusBarStyle_ = style;
    if (Window* window = keyWindow())
        window->statusBar()->setStyle(style);
}

bool Application::openURL(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace platform
