#pragma once

#include "Platform/View.h"

namespace platform {

// A message with a title and one button, drawn over the whole window. After show() the
// window keeps the alert until the user taps its button; an alert shown while another
// is up waits for it.
class AlertView : public View {
    Q_OBJECT

public:
    AlertView(QString title, QString message, QString cancelButtonTitle);

    void show();
    void dismissWithClickedButtonIndex(int index, bool animated);

    const QString& title() const { return title_; }
    const QString& message() const { return message_; }
    // The message's lines as they are drawn, in this font.
    QStringList messageLines() const;
    static QFont messageFont();
    const QString& cancelButtonTitle() const { return cancelButtonTitle_; }
    // Where the button is, in the alert's (and the window's) coordinates.
    Rect cancelButtonFrame() const;

signals:
    void dismissed();

protected:
    void drawRect(const Rect& rect) override;
    void touchesBegan(const std::vector<Touch>& touches, const Event& event) override;
    void touchesEnded(const std::vector<Touch>& touches, const Event& event) override;

private:
    Rect boxFrame() const;
    float titleHeight() const;
    float messageHeight() const;

    QString title_;
    QString message_;
    QString cancelButtonTitle_;
    bool buttonHeld_ = false;
};

} // namespace platform
