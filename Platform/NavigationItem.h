#pragma once

#include <QObject>
#include <QString>

namespace platform {

// What the navigation bar shows for a screen while that screen is on top.
class NavigationItem : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const QString& title() const { return title_; }
    void setTitle(const QString& title);
    bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides, bool animated = false);

signals:
    void changed();

private:
    QString title_;
    bool hidesBackButton_ = false;
};

} // namespace platform
