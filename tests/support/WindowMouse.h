#pragma once

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testsupport {

// The mouse as the window system reports it, on a clock the test sets: Qt itself turns a
// second press soon after a first, close to it, into a double click, as it does for a user.
// (QTest's own clicks put half a second after every release, so nothing they do is quick.)
class WindowMouse {
public:
    explicit WindowMouse(QWidget* window)
        : window_(window->windowHandle()), root_(window), time_(QTest::lastMouseTimestamp + 1000) {}
    ~WindowMouse() { QTest::lastMouseTimestamp = time_ + 1000; }
    WindowMouse(const WindowMouse&) = delete;
    WindowMouse& operator=(const WindowMouse&) = delete;

    // Points are in the coordinates of `view`.
    void press(const QWidget* view, QPointF at) {
        send(view, at, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    }
    void move(const QWidget* view, QPointF at) {
        send(view, at, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
    }
    void release(const QWidget* view, QPointF at) {
        send(view, at, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    }
    void click(const QWidget* view, QPointF at) {
        press(view, at);
        release(view, at);
    }
    void wait(int milliseconds) { time_ += milliseconds; }

private:
    void send(const QWidget* view, QPointF at, Qt::MouseButtons state, Qt::MouseButton button,
              QEvent::Type type) {
        const QPointF local = view->mapTo(root_, at);
        qt_handleMouseEvent(window_, local, window_->mapToGlobal(local), state, button, type, {},
                            ++time_);
        QCoreApplication::processEvents();
    }

    QWindow* window_;
    QWidget* root_;
    int time_;
};

} // namespace testsupport
