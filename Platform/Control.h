#pragma once

#include "Platform/View.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace platform {

// The events a control sends its actions on.
enum class ControlEvent { TouchUpInside = 64, ValueChanged = 4096 };

// A view that sends actions to targets. An action is tied to its target's lifetime: a
// target that is gone is not called.
class Control : public View {
    Q_OBJECT

public:
    using View::View;

    void addTarget(QObject* target, std::function<void()> action, ControlEvent event);
    template <class T> void addTarget(T* target, void (T::*action)(), ControlEvent event) {
        addTarget(
            static_cast<QObject*>(target), [target, action] { (target->*action)(); }, event);
    }

    // The interface file's "action" link: a method of the target, a slot or
    // Q_INVOKABLE without arguments, sent on the control's main event.
    QString connectLink(const QString& link, QObject* target, const QString& method) override;

protected:
    void sendActions(ControlEvent event);
    virtual ControlEvent mainEvent() const = 0;

private:
    struct Action {
        QPointer<QObject> target;
        std::function<void()> call;
        ControlEvent event;
    };
    std::vector<Action> actions_;
};

} // namespace platform
