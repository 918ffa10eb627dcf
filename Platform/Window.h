#pragma once

#include "Platform/AlertView.h"
#include "Platform/View.h"

#include <QImage>
#include <QPointer>
#include <deque>

namespace platform {

class StatusBar;

// The application's one window: 320 × 480 points, the status bar over its top 20.
// Alerts are drawn inside it, one at a time.
class Window : public View {
    Q_OBJECT

public:
    static constexpr float Width = 320;
    static constexpr float Height = 480;
    static constexpr float StatusBarHeight = 20;

    Window();
    ~Window() override;

    void makeKeyAndVisible();
    // The window made key last, while it lives.
    static Window* keyWindow();
    StatusBar* statusBar() const { return statusBar_; }

    // Takes the alert; it shows at once, or after the ones before it are dismissed.
    void presentAlert(AlertView* alert);
    AlertView* visibleAlert() const { return visible_; }
    int waitingAlertCount() const { return static_cast<int>(waiting_.size()); }

    // The window as it looks now, for tests and screenshots.
    QImage snapshot();
    bool saveScreenshot(const QString& path);

protected:
    void didAddSubview(View* subview) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showNextAlert();
    void keepOverlaysOnTop();

    StatusBar* statusBar_ = nullptr;
    QPointer<AlertView> visible_;
    std::deque<QPointer<AlertView>> waiting_;
};

} // namespace platform
