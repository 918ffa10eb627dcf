#pragma once

#include "Platform/Geometry.h"

#include <QPointF>
#include <vector>

namespace platform {

class View;

// One finger on the screen; the mouse stands in for it.
class Touch {
public:
    Touch(QPointF globalLocation, QPointF globalPreviousLocation, int tapCount)
        : location_(globalLocation), previous_(globalPreviousLocation), tapCount_(tapCount) {}

    Point locationInView(const View* view) const;
    // Where the touch was at the event before; for the first move, where it came down.
    Point previousLocationInView(const View* view) const;
    int tapCount() const { return tapCount_; }

private:
    QPointF location_;
    QPointF previous_;
    int tapCount_;
};

class Event {
public:
    explicit Event(std::vector<Touch> touches) : touches_(std::move(touches)) {}
    const std::vector<Touch>& allTouches() const { return touches_; }

private:
    std::vector<Touch> touches_;
};

} // namespace platform
