#pragma once

#include <QString>

namespace platform {

// The two folders the application knows: its own writable data folder (the
// "documents" folder) and the read-only resource folder shipped with it.
class Folders {
public:
    // The application's data folder, created when missing. Never the user's own Documents.
    static QString documentsDirectory();
    // For tools that run the application's classes in a data folder of their choosing (the
    // scan benchmark's --documents); the application itself never calls it.
    static void setDocumentsDirectory(const QString& path);

    // Resources/ beside the executable in the build tree, <prefix>/share/quorlin once installed.
    static QString resourceDirectory();

    // The resource of that file name, e.g. "core_eng.sqlite" or "IngredientView.ui".
    static QString pathForResource(const QString& fileName);
};

} // namespace platform
