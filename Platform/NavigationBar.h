#pragma once

#include "Platform/View.h"

namespace platform {

class BarButton;
class Label;

// The bar at the top of a navigation stack: the top screen's title and, below the root,
// a back button titled after the screen beneath. A subclass may replace drawRect() to
// paint its own background; the title and the button are drawn over it.
class NavigationBar : public View {
    Q_OBJECT

public:
    static constexpr float Height = 44;

    NavigationBar();

    void showItem(const QString& title, const QString& backTitle, bool backButtonShown);
    QString title() const;
    bool isBackButtonShown() const;
    BarButton* backButton() const { return backButton_; }

signals:
    void backTapped();

protected:
    void drawRect(const Rect& rect) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutParts();

    Label* titleLabel_;
    BarButton* backButton_;
};

} // namespace platform
