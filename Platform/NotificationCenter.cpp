/*
 * Keeps one flat list of observations, matched by name and sender when a notification is posted.
 * Observers are held by QPointer, so destroyed ones are skipped and pruned on the next post or
 * removal.
 */
#include "Platform/NotificationCenter.h"

namespace platform {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(QObject* observer, const QString& name, Handler handler,
                                     QObject* sender) {
    observations_.push_back({observer, name, sender, sender == nullptr, std::move(handler)});
}

void NotificationCenter::removeObserver(QObject* observer) {
    std::erase_if(observations_, [observer](const Observation& o) {
        // Removes every observation by this observer, for all names, along with any whose observer
        // is gone.
        return o.observer.isNull() || o.observer == observer;
    });
}

void NotificationCenter::postNotification(const QString& name, QObject* object,
                                          const QVariantMap& userInfo) {
    std::erase_if(observations_, [](const Observation& o) { return o.observer.isNull(); });
    const Notification notification(name, object, userInfo);
    // Observers may come and go while they are told; each is told at most once.
    const std::vector<Observation> current = observations_;
    for (const Observation& o : current) {
        if (o.name != name || o.observer.isNull())
            continue;
        if (!o.anySender && o.sender != object)
            continue;
        o.handler(notification);
    }
}

} // namespace platform
