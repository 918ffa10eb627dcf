/*
 * A push button built on Control, with a ButtonType, one title per ControlState and a highlight
 * flag that the touch handlers maintain. The title and buttonType Qt properties go through the
 * private accessors, so an interface file can set the Normal title and the type by name. The type
 * is stored as a plain int through those accessors. Its main event, TouchUpInside, is the event on
 * which an interface file's "action" link fires.
 */
#pragma once

#include "Platform/Control.h"

namespace platform {

enum class ButtonType { Custom = 0, RoundedRect = 1 };
// The three states match the three entries of titles_.
enum class ControlState { Normal = 0, Highlighted = 1, Disabled = 2 };

// A button; the rounded-rectangle type draws a white pill with a blue title.
class Button : public Control {
    Q_OBJECT
    Q_PROPERTY(QString title READ normalTitle WRITE setNormalTitle)
    Q_PROPERTY(int buttonType READ buttonTypeValue WRITE setButtonTypeValue)

public:
    explicit Button(QWidget* parent = nullptr);
    // The caller owns the button until it adds it to a view.
    static Button* buttonWithType(ButtonType type);

    ButtonType buttonType() const { return type_; }
    void setTitle(const QString& title, ControlState state);
    QString titleForState(ControlState state) const;
    bool isHighlighted() const { return highlighted_; }

protected:
    // Control::connectLink attaches an interface file's "action" link to this event.
    ControlEvent mainEvent() const override { return ControlEvent::TouchUpInside; }
    void drawRect(const Rect& rect) override;
    void touchesBegan(const std::vector<Touch>& touches, const Event& event) override;
    void touchesMoved(const std::vector<Touch>& touches, const Event& event) override;
    void touchesEnded(const std::vector<Touch>& touches, const Event& event) override;
    void changeEvent(QEvent* event) override;

private:
    QString normalTitle() const { return titleForState(ControlState::Normal); }
    void setNormalTitle(const QString& title) { setTitle(title, ControlState::Normal); }
    int buttonTypeValue() const { return static_cast<int>(type_); }
    // The writer of the buttonType property; update() schedules a repaint so the new type is
    // drawn.
    void setButtonTypeValue(int value) {
        type_ = static_cast<ButtonType>(value);
        update();
    }
    bool touchInside(const std::vector<Touch>& touches) const;

    // A button made with the plain constructor is Custom until its type is set.
    ButtonType type_ = ButtonType::Custom;
    QString titles_[3];
    // Exposed read-only through isHighlighted.
    bool highlighted_ = false;
};

} // namespace platform
