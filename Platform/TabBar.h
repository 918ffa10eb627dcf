#pragma once

#include "Platform/Image.h"
#include "Platform/View.h"

#include <vector>

namespace platform {

// The bar of tabs at the bottom of the window: each item an icon over a title, the
// selected one lit. Icons are alpha masks, tinted by the bar.
class TabBar : public View {
    Q_OBJECT

public:
    static constexpr float Height = 49;

    struct Item {
        QString title;
        Image icon;
    };

    TabBar();

    void setItems(std::vector<Item> items);
    const std::vector<Item>& items() const { return items_; }
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    Rect frameOfItem(int index) const;

signals:
    void itemTapped(int index);

protected:
    void drawRect(const Rect& rect) override;
    void touchesBegan(const std::vector<Touch>& touches, const Event& event) override;
    void touchesEnded(const std::vector<Touch>& touches, const Event& event) override;

private:
    int itemAt(Point point) const;
    void drawItem(QPainter& painter, int index) const;

    std::vector<Item> items_;
    int selected_ = 0;
};

} // namespace platform
