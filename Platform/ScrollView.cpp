#include "Platform/ScrollView.h"

#include "Platform/OverlayScrollArea.h"

#include <QScrollBar>
#include <cmath>

namespace platform {

ScrollView::ScrollView(QWidget* parent)
    : View(parent), area_(new OverlayScrollArea(this)), content_(new QWidget) {
    area_->setFrameShape(QFrame::NoFrame);
    area_->setAutoFillBackground(false);
    area_->viewport()->setAutoFillBackground(false);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 5px; margin: 2px 1px; }"
        "QScrollBar::handle:vertical { background: rgba(0,0,0,110); border-radius: 2px;"
        " min-height: 20px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
    area_->extendViewportUnderScrollBar();
    area_->setWidgetResizable(false);
    area_->setWidget(content_);
    // setWidget() turns the content's background filling on; a scroll view is drawn by
    // its own background colour, so a clear one shows what lies behind it.
    content_->setAutoFillBackground(false);
    connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(); });
}

void ScrollView::setContentSize(Size size) {
    contentSize_ = size;
    // The content is never narrower or shorter than the view, so subviews always show.
    const int width = std::max(this->width(), static_cast<int>(std::ceil(size.width)));
    const int height = std::max(this->height(), static_cast<int>(std::ceil(size.height)));
    content_->resize(width, height);
    scrolled();
}

Point ScrollView::contentOffset() const {
    return Point{static_cast<float>(area_->horizontalScrollBar()->value()),
                 static_cast<float>(area_->verticalScrollBar()->value())};
}

void ScrollView::setContentOffset(Point offset, bool) {
    area_->horizontalScrollBar()->setValue(static_cast<int>(std::lround(offset.x)));
    area_->verticalScrollBar()->setValue(static_cast<int>(std::lround(offset.y)));
}

void ScrollView::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    area_->setGeometry(rect());
    setContentSize(contentSize_);
}

void ScrollView::scrolled() {}

} // namespace platform
