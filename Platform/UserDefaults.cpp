#include "Platform/UserDefaults.h"

#include <QSettings>

namespace platform {

namespace {
// One QSettings per process, made on first use so that the environment (and with it
// the configuration folder) is read when the store is first needed.
QSettings& store() {
    static QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorlin"),
                              QStringLiteral("Quorlin"));
    return settings;
}
} // namespace

UserDefaults& UserDefaults::standardUserDefaults() {
    static UserDefaults defaults;
    return defaults;
}

void UserDefaults::setBool(bool value, const QString& key) {
    store().setValue(key, value);
}

bool UserDefaults::boolForKey(const QString& key) const {
    return store().value(key, false).toBool();
}

void UserDefaults::setInteger(int value, const QString& key) {
    store().setValue(key, value);
}

int UserDefaults::integerForKey(const QString& key) const {
    return store().value(key, 0).toInt();
}

bool UserDefaults::hasValueForKey(const QString& key) const {
    return store().contains(key);
}

bool UserDefaults::synchronize() {
    store().sync();
    return store().status() == QSettings::NoError;
}

} // namespace platform
