#pragma once

#include <QString>
#include <optional>

// The application's own copy of the catalogue in the documents folder. It holds read-only
// data that comes with the application and nothing of the user's, so a copy that is
// missing, damaged or older than the package's is replaced from the package.
class CatalogueCopy {
public:
    struct Failure {
        QString description; // what went wrong
        QString remedy;      // what the user can do about it
    };

    // Makes sure a sound copy, at least as new as the package's, is in place; a replaced
    // copy is logged. The failure when none can be.
    static std::optional<Failure> ready();
};
