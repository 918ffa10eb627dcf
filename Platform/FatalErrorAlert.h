#pragma once

#include <QString>

namespace platform {

// How the application shows a fatal error: an alert in the window, and the program
// waits for the user to tap OK before it ends.
class FatalErrorAlert {
public:
    static void present(const QString& message);
};

} // namespace platform
