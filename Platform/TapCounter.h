#pragma once

#include <QPointF>
#include <QtGlobal>

namespace platform {

// Counts the taps of the mouse standing in for a finger. A tap is a short press that does
// not move; a press is the next tap of a double or triple tap only when the touch before it
// was a tap and it comes soon after, close to where that one came down. Anything else, a
// drag before it or a press far away, starts a count of its own. A touch that moves or is
// held long stops being a tap and counts as one. Locations are global, times in
// milliseconds; the limits are the desktop's double-click and drag settings.
class TapCounter {
public:
    // A press: the count of the new touch.
    int press(QPointF location, quint64 time);
    // A double click reported without its press (as QTest sends it): at least the second
    // tap, whatever came before.
    int pressAgain(QPointF location, quint64 time);
    void move(QPointF location);
    void release(quint64 time);

    int count() const { return count_; }

private:
    void begin(int count, QPointF location, quint64 time);
    void stopBeingATap();

    int count_ = 0;
    QPointF pressLocation_;
    quint64 pressTime_ = 0;
    quint64 releaseTime_ = 0;
    bool tap_ = false;
};

} // namespace platform
