#pragma once

#include <QString>
#include <functional>

namespace platform {

// The end of the road for failures the program cannot go on from. The message is
// logged, shown to the user by whatever presenter the user interface installed,
// and the process exits with status 1: an orderly exit, not an abort.
class FatalError {
public:
    using Presenter = std::function<void(const QString& message)>;

    [[noreturn]] static void raise(const QString& message);

    // An assertion failure names the method and source that failed before the description.
    [[noreturn]] static void assertionFailure(const char* method, const char* file, int line,
                                              const QString& description);

    static void setPresenter(Presenter presenter);
};

} // namespace platform
