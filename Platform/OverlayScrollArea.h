#pragma once

#include <QScrollArea>

namespace platform {

// A scroll area whose content runs under its vertical scroll bar: the bar lies over the
// rows instead of taking a strip of the view, so rows keep the width their frames give them.
class OverlayScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit OverlayScrollArea(QWidget* parent);

    // Call once the bar has its look: the content then reaches under it.
    void extendViewportUnderScrollBar();
};

} // namespace platform
