/*
 * Defines the one fixed-size window: a black View with a status bar child, a record of the window
 * made key last, and a queue of alerts shown one at a time. Each added subview and each snapshot
 * first raises the visible alert and then the status bar, so the status bar always ends on top.
 * Closing the window quits the application.
 */
#include "Platform/Window.h"

#include "Platform/AlertView.h"
#include "Platform/Application.h"
#include "Platform/StatusBar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

Window::Window() : View(nullptr) {
    statusBar_ = new StatusBar(this);
    setFrame(Rect(0, 0, Width, Height));
    setFixedSize(static_cast<int>(Width), static_cast<int>(Height));
    setWindowTitle(QStringLiteral("Quorlin"));
    setBackgroundColor(Qt::black);
    // The black background fills every pixel, so Qt need not clear under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {
QPointer<Window>& key() {
    // A QPointer, so keyWindow() returns null once the window is destroyed.
    static QPointer<Window> window;
    return window;
}
} // namespace

Window::~Window() = default;

Window* Window::keyWindow() {
    return key();
}

void Window::makeKeyAndVisible() {
    key() = this;
    // Sets the style again to its current value, after this window became key.
    if (Application::sharedApplication())
        Application::sharedApplication()->setStatusBarStyle(
            Application::sharedApplication()->statusBarStyle());
    show();
}

void Window::presentAlert(AlertView* alert) {
    alert->setParent(this);
    alert->hide();
    waiting_.push_back(alert);
    // Each alert's dismissal clears the visible slot and moves on to the next waiting alert.
    connect(alert, &AlertView::dismissed, this, [this] {
        visible_ = nullptr;
        showNextAlert();
    });
    if (!visible_)
        showNextAlert();
}

void Window::showNextAlert() {
    // Alerts deleted while waiting have turned null and are skipped.
    while (!waiting_.empty() && waiting_.front().isNull())
        waiting_.pop_front();
    if (waiting_.empty())
        return;
    visible_ = waiting_.front();
    waiting_.pop_front();
    visible_->setFrame(Rect(0, 0, Width, Height));
    visible_->QWidget::show();
    keepOverlaysOnTop();
}

void Window::keepOverlaysOnTop() {
    // The status bar stays above everything, an alert's shade included: the shade never
    // dims it.
    if (visible_)
        visible_->raise();
    if (statusBar_)
        statusBar_->raise();
}

void Window::didAddSubview(View*) {
    keepOverlaysOnTop();
}

void Window::closeEvent(QCloseEvent* event) {
    // Closing the only window ends the application.
    event->accept();
    QCoreApplication::quit();
}

QImage Window::snapshot() {
    keepOverlaysOnTop();
    return grab().toImage();
}

bool Window::saveScreenshot(const QString& path) {
    // The folder is created first; the result is whether the image was saved.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return snapshot().save(path);
}

} // namespace platform
