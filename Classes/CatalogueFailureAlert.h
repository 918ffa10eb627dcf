#pragma once

#include <QString>

// Tells the user that the catalogue could not be read, so that an empty or short list is not
// taken for the catalogue's answer. The launch puts a sound catalogue in place; this is for a
// copy that breaks while Quorlin runs.
class CatalogueFailureAlert {
public:
    // Shows the alert when `failed`; while one is up no other is added, so a search that
    // fails at every key typed does not stack one alert per key.
    static void showIf(bool failed);

    static QString title();
    static QString message();
};
