#pragma once

#include "Platform/View.h"

#include <functional>

namespace platform {

// The view of a container screen (navigation, tabs): it lays its parts out again
// whenever its size changes.
class ContainerView : public View {
    Q_OBJECT

public:
    explicit ContainerView(std::function<void()> layout) : layout_(std::move(layout)) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        View::resizeEvent(event);
        if (layout_)
            layout_();
    }

private:
    std::function<void()> layout_;
};

} // namespace platform
