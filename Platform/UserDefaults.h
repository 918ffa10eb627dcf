#pragma once

#include <QString>

namespace platform {

// The user-defaults store: values that last from one run to the next. A key that was
// never written reads as off or 0.
class UserDefaults {
public:
    static UserDefaults& standardUserDefaults();

    void setBool(bool value, const QString& key);
    bool boolForKey(const QString& key) const;
    void setInteger(int value, const QString& key);
    int integerForKey(const QString& key) const;
    // Whether the key was ever written.
    bool hasValueForKey(const QString& key) const;

    // Saves to disk; returns whether the store could be written.
    bool synchronize();
};

} // namespace platform
