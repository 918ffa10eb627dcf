/*
 * Holds every pending call of the process in one queue. Calls are driven either by a single
 * precise one-shot QTimer reading an elapsed-time clock, or by a manual clock that tests move with
 * advance(). Each add stamps a due time and a rising order number. earliest() first drops entries
 * whose target QObject is gone, then picks the lowest due time, breaking ties by order. A timer
 * turn runs only the calls asked for before it began, then rearm() restarts the timer for the next
 * earliest call. scheduledTimer and performAfterDelay both reach the same add().
 */
#include "Platform/RunLoop.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

// due is in seconds on whichever clock now() used when the call was added; order breaks ties
// between equal due times.
struct Pending {
    double due;
    quint64 order;
    QPointer<QObject> target;
    RunLoop::Call action;
};

class Queue {
public:
    Queue() {
        clock_.start();
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { runDue(wallClock()); });
    }

    void add(double seconds, QObject* target, RunLoop::Call action) {
        // A negative delay is clamped to zero. Under the manual clock the due time counts from
        // manualNow_.
        pending_.push_back({now() + std::max(0.0, seconds), next_++, target, std::move(action)});
        rearm();
    }

    double now() const { return manual_ ? manualNow_ : wallClock(); }

    // The manual clock restarts from the current wall time. Turning it on stops the timer through
    // rearm(); turning it off re-arms the timer for the earliest call.
    void setManual(bool manual) {
        manualNow_ = wallClock();
        manual_ = manual;
        rearm();
    }

    // Example: with manualNow_ at 10 and advance(0.5), calls due at 10.2 and 10.5 both run, and
    // now() reads 10.2, then 10.5. The max() keeps the clock from going back for calls that were
    // already overdue. Calls added while these run are also run if they fall due by the end.
    void advance(double seconds) {
        const double end = manualNow_ + std::max(0.0, seconds);
        // Steps of the manual clock add up with rounding; a call due within a nanosecond
        // of the end is due.
        while (auto* first = earliest()) {
            if (first->due > end + 1e-9)
                break;
            manualNow_ = std::max(manualNow_, first->due);
            runOne(first);
        }
        manualNow_ = end;
    }

    // Counts without erasing, so dead entries that are still stored are skipped rather than
    // removed.
    int pendingCount() const {
        return static_cast<int>(std::count_if(pending_.begin(), pending_.end(),
                                              [](const Pending& p) { return !p.target.isNull(); }));
    }

    void clear() {
        pending_.clear();
        timer_.stop();
    }

private:
    // nsecsElapsed() is in nanoseconds; dividing by 1e9 gives seconds.
    double wallClock() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

    // The earliest waiting call among those asked for before `before`.
    Pending* earliest(quint64 before = UINT64_MAX) {
        std::erase_if(pending_, [](const Pending& p) { return p.target.isNull(); });
        Pending* first = nullptr;
        for (Pending& p : pending_) {
            if (p.order >= before)
                continue;
            if (!first || p.due < first->due || (p.due == first->due && p.order < first->order))
                first = &p;
        }
        return first;
    }

    // The action and target are copied out before the erase, because erasing shifts the vector and
    // makes entry dangling. The action runs after removal, so it may add calls or clear the queue.
    void runOne(Pending* entry) {
        RunLoop::Call action = std::move(entry->action);
        const QPointer<QObject> target = entry->target;
        const quint64 order = entry->order;
        std::erase_if(pending_, [order](const Pending& p) { return p.order == order; });
        if (target)
            action();
    }

    void runDue(double upTo) {
        // A call asked for while these run waits for the next turn, even with no delay.
        const quint64 askedBefore = next_;
        // askedBefore is fixed before the loop, so calls added by a running action get an order at
        // or above it and are left for the next timer turn.
        while (auto* first = earliest(askedBefore)) {
            if (first->due > upTo)
                break;
            runOne(first);
        }
        rearm();
    }

    void rearm() {
        timer_.stop();
        if (manual_)
            return;
        if (auto* first = earliest()) {
            const double wait = std::max(0.0, first->due - wallClock());
            // Rounding the wait up to whole milliseconds keeps the timer from firing early; for
            // example, 1.2 ms becomes 2. A zero wait still fires on a later turn of the loop.
            timer_.start(static_cast<int>(std::ceil(wait * 1000.0)));
        }
    }

    QElapsedTimer clock_;
    QTimer timer_;
    std::vector<Pending> pending_;
    quint64 next_ = 0;
    bool manual_ = false;
    double manualNow_ = 0;
};

// Built on first use, which is also when the clock starts.
Queue& queue() {
    static Queue instance;
    return instance;
}

} // namespace

void RunLoop::scheduledTimer(double seconds, QObject* target, Call action) {
    queue().add(seconds, target, std::move(action));
}

// Goes through the same add() as scheduledTimer, so the two behave identically.
void RunLoop::performAfterDelay(double seconds, QObject* target, Call action) {
    queue().add(seconds, target, std::move(action));
}

void RunLoop::useManualClock(bool manual) {
    queue().setManual(manual);
}

void RunLoop::advance(double seconds) {
    queue().advance(seconds);
}

double RunLoop::now() {
    return queue().now();
}

int RunLoop::pendingCount() {
    return queue().pendingCount();
}

void RunLoop::cancelAll() {
    queue().clear();
}

} // namespace platform
