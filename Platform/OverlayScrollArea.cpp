#include "Platform/OverlayScrollArea.h"

#include <QScrollBar>

namespace platform {

OverlayScrollArea::OverlayScrollArea(QWidget* parent) : QScrollArea(parent) {}

void OverlayScrollArea::extendViewportUnderScrollBar() {
    // While the bar is hidden the viewport reaches past the edge, where nothing shows.
    verticalScrollBar()->ensurePolished();
    setViewportMargins(0, 0, -verticalScrollBar()->sizeHint().width(), 0);
    // The viewport was made after the bar's holder and would cover it.
    verticalScrollBar()->parentWidget()->raise();
}

} // namespace platform
