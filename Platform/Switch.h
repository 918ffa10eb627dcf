/*
 * Declares the switch control with its fixed 94×27 size. It exposes an `on` property whose setter
 * always skips animation.
 */
#pragma once

#include "Platform/Control.h"

namespace platform {

// The on/off switch. A tap flips it and sends its value-changed actions.
class Switch : public Control {
    Q_OBJECT
    Q_PROPERTY(bool on READ isOn WRITE setOnValue)

public:
    static constexpr float Width = 94;
    static constexpr float Height = 27;

    explicit Switch(QWidget* parent = nullptr);

    bool isOn() const { return on_; }
    void setOn(bool on, bool animated);

protected:
    // Reports ValueChanged, the same event a tap sends from touchesEnded.
    ControlEvent mainEvent() const override { return ControlEvent::ValueChanged; }
    void drawRect(const Rect& rect) override;
    void touchesBegan(const std::vector<Touch>& touches, const Event& event) override;
    void touchesEnded(const std::vector<Touch>& touches, const Event& event) override;

private:
    void setOnValue(bool on) { setOn(on, false); }
    bool on_ = false;
};

} // namespace platform
