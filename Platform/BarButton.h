#pragma once

#include "Platform/View.h"

#include <QPainterPath>

namespace platform {

// The small buttons of the bars: the navigation bar's back button, with its pointed left
// end, and the search bar's Cancel.
class BarButton : public View {
    Q_OBJECT

public:
    enum class Shape { Back, Plain };

    explicit BarButton(Shape shape, QWidget* parent = nullptr);
    // A tint paints the button in that colour; without one it is a glassy shade over
    // whatever the bar draws.
    void setTint(const QColor& tint);
    void setTitle(const QString& title);
    const QString& title() const { return title_; }
    // The width the title needs, within the bar's limit.
    float preferredWidth() const;

signals:
    void tapped();

protected:
    void drawRect(const Rect& rect) override;
    void touchesBegan(const std::vector<Touch>& touches, const Event& event) override;
    void touchesEnded(const std::vector<Touch>& touches, const Event& event) override;

private:
    QPainterPath outline(const QRectF& r) const;

    Shape shape_;
    QColor tint_;
    QString title_;
    bool held_ = false;
};

} // namespace platform
