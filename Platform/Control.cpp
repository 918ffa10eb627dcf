/*
 * Keeps a control's actions as records of a guarded target, a callable and an event. addTarget
 * appends a record. connectLink turns an interface file's "action" link into a record that calls
 * the named method on the main event. sendActions calls the matching records in the order they
 * were added.
 */
#include "Platform/Control.h"

#include <QMetaMethod>

namespace platform {

// There is no duplicate check, so the same target added twice is called twice.
void Control::addTarget(QObject* target, std::function<void()> action, ControlEvent event) {
    actions_.push_back({target, std::move(action), event});
}

QString Control::connectLink(const QString& link, QObject* target, const QString& method) {
    if (link != QLatin1String("action"))
        return View::connectLink(link, target, method);
    // "save" becomes "save()", normalized in the form the meta-object stores it, so the lookup
    // matches a slot or invokable with no arguments.
    const QByteArray signature =
        QMetaObject::normalizedSignature((method + QStringLiteral("()")).toUtf8());
    if (target->metaObject()->indexOfMethod(signature) < 0)
        return QStringLiteral("%1 has no slot or invokable method %2")
            .arg(QString::fromUtf8(target->metaObject()->className()),
                 QString::fromUtf8(signature));
    const QByteArray name = method.toUtf8();
    addTarget(
        target, [target, name] { QMetaObject::invokeMethod(target, name.constData()); },
        mainEvent());
    return {};
}

void Control::sendActions(ControlEvent event) {
    // An action may change the actions (or delete this control's screen): work on a copy.
    const std::vector<Action> current = actions_;
    // Lets the loop notice that an action deleted this control and stop before it touches anything
    // that was destroyed.
    const QPointer<Control> self(this);
    for (const Action& action : current) {
        // A destroyed target's QPointer reads null, so its action is skipped.
        if (action.event == event && action.target)
            action.call();
        if (!self)
            return;
    }
}

} // namespace platform
