#pragma once

#include <QObject>
#include <functional>

namespace platform {

// One-shot timers and deferred calls on the main run loop. Each is aimed at a target
// object and tied to its lifetime: a call whose target is gone when it comes due does
// not run. Calls that come due together run in the order they were asked for.
class RunLoop {
public:
    using Call = std::function<void()>;

    // A one-shot timer: `action` runs `seconds` from now.
    static void scheduledTimer(double seconds, QObject* target, Call action);
    template <class T> static void scheduledTimer(double seconds, T* target, void (T::*action)()) {
        scheduledTimer(seconds, static_cast<QObject*>(target),
                       [target, action] { (target->*action)(); });
    }

    // A deferred call: `action` runs `seconds` from now, at a later turn of the loop even
    // for no delay.
    static void performAfterDelay(double seconds, QObject* target, Call action);

    // Tests may drive time by hand: with the manual clock no call runs until advance()
    // moves the clock past its time; the calls then run in time order, each with the
    // clock set to its own time.
    static void useManualClock(bool manual);
    static void advance(double seconds);
    // Seconds since the run loop started (or on the manual clock).
    static double now();
    // Calls waiting whose targets are still there.
    static int pendingCount();
    // Forgets every waiting call.
    static void cancelAll();
};

} // namespace platform
