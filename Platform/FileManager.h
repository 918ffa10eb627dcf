#pragma once

#include <QString>

namespace platform {

class FileManager {
public:
    static bool fileExistsAtPath(const QString& path);

    // Copies a file, or a folder with everything in it. Fails, with a description in
    // `error`, when the destination already exists or anything cannot be read or written;
    // a failed folder copy leaves no partial copy behind.
    static bool copyItemAtPath(const QString& source, const QString& destination,
                               QString* error = nullptr);
};

} // namespace platform
