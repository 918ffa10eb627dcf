/*
 * Counts successive mouse presses as taps. press compares a new press with the time of the last
 * release and the place of the last press, using the desktop's double-click limits, and begin
 * records the new touch. move and release clear tap_ when the touch drags too far or is held too
 * long, so the next press counts from 1.
 */
#include "Platform/TapCounter.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>
#include <algorithm>

namespace platform {

namespace {

quint64 doubleClickInterval() {
    return static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

bool within(QPointF a, QPointF b, int distance) {
    return QLineF(a, b).length() <= distance;
}

} // namespace

int TapCounter::press(QPointF location, quint64 time) {
    // Example with a 400 ms interval: a release at 1000 and a press at 1300 close by give count_ +
    // 1, while a press at 1500 gives 1. The subtraction is unsigned, so a time before the release
    // wraps to a huge value and fails the check.
    const bool again =
        tap_ && time - releaseTime_ <= doubleClickInterval() &&
        within(location, pressLocation_, QGuiApplication::styleHints()->mouseDoubleClickDistance());
    begin(again ? count_ + 1 : 1, location, time);
    return count_;
}

int TapCounter::pressAgain(QPointF location, quint64 time) {
    press(location, time);
    // Whatever press decided, the count is at least 2.
    count_ = std::max(count_, 2);
    return count_;
}

void TapCounter::begin(int count, QPointF location, quint64 time) {
    count_ = count;
    pressLocation_ = location;
    pressTime_ = time;
    tap_ = true;
}

void TapCounter::move(QPointF location) {
    if (!within(location, pressLocation_, QGuiApplication::styleHints()->startDragDistance()))
        stopBeingATap();
}

void TapCounter::release(quint64 time) {
    // A press held longer than the interval is no longer a tap, so the next press starts again at
    // 1.
    if (time - pressTime_ > doubleClickInterval())
        stopBeingATap();
    releaseTime_ = time;
}

void TapCounter::stopBeingATap() {
    count_ = 1;
    tap_ = false;
}

} // namespace platform
