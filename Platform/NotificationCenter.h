#pragma once

#include "Platform/Geometry.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <vector>

Q_DECLARE_METATYPE(platform::Rect)

namespace platform {

// An on-screen keyboard coming up and going away; the user information holds the
// keyboard's bounds (a Rect) under KeyboardBoundsUserInfoKey. No keyboard is drawn over the
// desktop window, so the layer never posts them; screens still observe them, and tests post
// them.
inline const QString KeyboardDidShowNotification = QStringLiteral("UIKeyboardDidShowNotification");
inline const QString KeyboardDidHideNotification = QStringLiteral("UIKeyboardDidHideNotification");
inline const QString KeyboardBoundsUserInfoKey = QStringLiteral("UIKeyboardBoundsUserInfoKey");

class Notification {
public:
    Notification(QString name, QObject* object, QVariantMap userInfo)
        : name_(std::move(name)), object_(object), userInfo_(std::move(userInfo)) {}
    const QString& name() const { return name_; }
    QObject* object() const { return object_; }
    const QVariantMap& userInfo() const { return userInfo_; }

private:
    QString name_;
    QObject* object_;
    QVariantMap userInfo_;
};

// Delivers notifications to the observers of their name. An observer is tied to its
// object's lifetime: one that is gone is never called.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // `sender` null observes the name from any sender.
    void addObserver(QObject* observer, const QString& name, Handler handler,
                     QObject* sender = nullptr);
    template <class T>
    void addObserver(T* observer, void (T::*method)(const Notification&), const QString& name,
                     QObject* sender = nullptr) {
        addObserver(
            static_cast<QObject*>(observer), name,
            [observer, method](const Notification& n) { (observer->*method)(n); }, sender);
    }
    void removeObserver(QObject* observer);
    void postNotification(const QString& name, QObject* object, const QVariantMap& userInfo = {});

private:
    struct Observation {
        QPointer<QObject> observer;
        QString name;
        QPointer<QObject> sender;
        bool anySender;
        Handler handler;
    };
    std::vector<Observation> observations_;
};

} // namespace platform
