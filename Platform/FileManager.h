#pragma once

#include <QString>
#include <functional>

namespace platform {

class FileManager {
public:
    static bool fileExistsAtPath(const QString& path);

    // Puts a copy of the file or folder `source` at `destination`, in place of whatever is
    // there. The copy is made under a temporary name beside the destination and renamed into
    // place, so that a process ended at any moment leaves no part of a copy there.
    static bool replaceItemAtPathWithCopy(const QString& destination, const QString& source,
                                          QString* error = nullptr);

    // Whether the two are files with the same bytes, or folders whose items have the same
    // names and contents.
    static bool contentsEqualAtPath(const QString& path1, const QString& path2);

    // For tests that end the process part-way through a copy: told of every step that
    // changes the disk (a block written, an item renamed or removed).
    static void setStepObserver(std::function<void()> observer);
};

} // namespace platform
