#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>
#include <vector>

namespace platform {

class ApplicationDelegate;
class StatusBar;
class Window;

// The application object: it loads the main interface file, which makes the delegate,
// the window and the controllers, and tells the delegate that launching has finished.
class Application : public QObject {
    Q_OBJECT

public:
    // The name of the main interface file in the resource folder.
    static inline const QString MainInterfaceFile = QStringLiteral("MainWindow");

    // The program's main loop: makes the Qt application, launches, runs until the window
    // closes, and returns the exit code.
    static int main(int argc, char* argv[]);

    // Launches without running the loop (tests run it themselves). A launch replaces any
    // application launched before. An interface-file error is fatal.
    static Application* launch(const QString& mainInterfaceFile = MainInterfaceFile);
    // Ends the shared application and deletes everything its interface file made.
    static void terminate();

    static Application* sharedApplication();

    ApplicationDelegate* delegate() const { return delegate_; }
    Window* keyWindow() const;

    // The status bar's style (StatusBar::Style): 0 default, 1 black translucent, 2 black opaque.
    void setStatusBarStyle(int style);
    int statusBarStyle() const { return statusBarStyle_; }

    bool openURL(const QUrl& url);

    ~Application() override;

private:
    Application();
    void loadMainInterface(const QString& name);

    ApplicationDelegate* delegate_ = nullptr;
    std::vector<std::unique_ptr<QObject>> madeByInterface_;
    int statusBarStyle_ = 0;
};

} // namespace platform
