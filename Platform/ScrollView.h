#pragma once

#include "Platform/OverlayScrollArea.h"
#include "Platform/View.h"

namespace platform {

// A view that scrolls its subviews over a content area of the given size.
class ScrollView : public View {
    Q_OBJECT
    Q_PROPERTY(QSizeF contentSize READ contentSizeQt WRITE setContentSizeQt)

public:
    explicit ScrollView(QWidget* parent = nullptr);

    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    Point contentOffset() const;
    void setContentOffset(Point offset, bool animated);

protected:
    QWidget* contentContainer() override { return content_; }
    void resizeEvent(QResizeEvent* event) override;
    // Called whenever the visible part of the content changes.
    virtual void scrolled();
    QScrollArea* scrollArea() const { return area_; }

private:
    QSizeF contentSizeQt() const { return contentSize_.toQt(); }
    void setContentSizeQt(const QSizeF& size) { setContentSize(Size::fromQt(size)); }

    OverlayScrollArea* area_;
    QWidget* content_;
    Size contentSize_;
};

} // namespace platform
