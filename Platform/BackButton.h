#pragma once

#include "Platform/View.h"

namespace platform {

// The navigation bar's button with the pointed left end.
class BackButton : public View {
    Q_OBJECT

public:
    explicit BackButton(QWidget* parent = nullptr);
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
    QString title_;
    bool held_ = false;
};

} // namespace platform
