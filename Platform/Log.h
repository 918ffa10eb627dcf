#pragma once

#include <QString>

namespace platform {

// One line per message on standard error, stamped with the time and the process name.
class Log {
public:
    static void write(const QString& message);
};

} // namespace platform
