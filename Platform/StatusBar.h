#pragma once

#include "Platform/View.h"

namespace platform {

// The 20-point strip at the top of the window: signal, time and battery.
class StatusBar : public View {
    Q_OBJECT

public:
    // The styles: 0 default (grey), 1 black translucent, 2 black opaque.
    enum Style { Default = 0, BlackTranslucent = 1, BlackOpaque = 2 };

    explicit StatusBar(QWidget* parent = nullptr);
    void setStyle(int style);
    int style() const { return style_; }

protected:
    void drawRect(const Rect& rect) override;

private:
    int style_ = Default;
};

} // namespace platform
