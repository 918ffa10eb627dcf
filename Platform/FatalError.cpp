/*
 * Ends the program on failures it cannot recover from. raise logs the message, passes it to the
 * installed presenter if there is one, then exits. assertionFailure first logs where the failure
 * happened and then raises. The presenter sits in a function-local static that setPresenter
 * replaces.
 */
#include "Platform/FatalError.h"

#include "Platform/Log.h"

#include <cstdlib>

namespace platform {

namespace {
FatalError::Presenter& presenter() {
    static FatalError::Presenter instance;
    return instance;
}
} // namespace

void FatalError::raise(const QString& message) {
    Log::write(message);
    // An empty presenter is skipped. A presenter that blocks, such as an alert waiting for OK,
    // delays the exit until it returns.
    if (presenter())
        presenter()(message);
    // Unlike abort, std::exit runs atexit handlers and static destructors.
    std::exit(EXIT_FAILURE);
}

void FatalError::assertionFailure(const char* method, const char* file, int line,
                                  const QString& description) {
    Log::write(QStringLiteral("*** Assertion failure in %1, %2:%3")
                   .arg(QString::fromUtf8(method), QString::fromUtf8(file))
                   .arg(line));
    raise(description);
}

void FatalError::setPresenter(Presenter newPresenter) {
    presenter() = std::move(newPresenter);
}

} // namespace platform
