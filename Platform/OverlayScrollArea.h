#pragma once

#include <QScrollArea>

namespace platform {

// A scroll area whose content runs under its vertical scroll bar, as on the phone, where
// the scroll indicator lies over the rows instead of taking a strip of the view.
class OverlayScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit OverlayScrollArea(QWidget* parent);

    // Call once the bar has its look: the content then reaches under it.
    void extendViewportUnderScrollBar();
};

} // namespace platform
