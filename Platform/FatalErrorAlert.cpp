/*
 * Shows a fatal message as an alert in the key window, or in a temporary window when there is
 * none. A local event loop then runs until the alert is dismissed or the window is destroyed, so
 * present returns only after that.
 */
#include "Platform/FatalErrorAlert.h"

#include "Platform/AlertView.h"
#include "Platform/Window.h"

#include <QEventLoop>
#include <memory>

namespace platform {

void FatalErrorAlert::present(const QString& message) {
    Window* window = Window::keyWindow();
    // Holds only a window made here, which is destroyed when present returns; the key window is
    // left alone.
    std::unique_ptr<Window> own;
    if (!window) {
        own = std::make_unique<Window>();
        window = own.get();
    }
    window->show();
    auto* alert =
        new AlertView(QStringLiteral("Quorlin cannot go on"), message, QStringLiteral("OK"));
    QEventLoop loop;
    QObject::connect(alert, &AlertView::dismissed, &loop, &QEventLoop::quit);
    // Without this, a window destroyed before OK is tapped would leave the loop running.
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->presentAlert(alert);
    loop.exec();
}

} // namespace platform
