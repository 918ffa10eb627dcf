/*
 * Provides file checks for the application: existence, replacing an item with a copy (delegated to
 * ReplacingCopy, along with its step observer) and a recursive comparison of contents.
 * contentsEqualAtPath compares a file by its bytes. It compares a folder first by its sorted item
 * names, then item by item through recursion.
 */
#include "Platform/FileManager.h"

#include "Platform/ReplacingCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Read block by block into two buffers made once: a file that is cut short while it is
// read is a difference, never a crash.
bool sameFileContents(const QString& path1, const QString& path2) {
    QFile one(path1);
    QFile two(path2);
    // Files of different sizes differ without a read, and an open failure also counts as a
    // difference.
    if (one.size() != two.size() || !one.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        !two.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    constexpr qint64 kBlockSize = 1024 * 1024;
    std::vector<char> first(kBlockSize);
    std::vector<char> second(kBlockSize);
    for (;;) {
        // Both files are read in step. For a 2.5 MiB file the reads return 1 MiB, 1 MiB, 0.5 MiB,
        // then 0, and the 0 means equal. Unequal counts, or a negative count from a read error,
        // mean the files differ.
        const qint64 read = one.read(first.data(), kBlockSize);
        if (read != two.read(second.data(), kBlockSize) || read < 0)
            return false;
        if (read == 0)
            return true;
        if (std::memcmp(first.data(), second.data(), static_cast<size_t>(read)) != 0)
            return false;
    }
}

// Hidden and system entries are included, so a hidden file counts as a difference. The list is
// sorted by name, so two folders' lists compare directly.
QStringList itemNames(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

bool FileManager::fileExistsAtPath(const QString& path) {
    return QFileInfo::exists(path);
}

bool FileManager::replaceItemAtPathWithCopy(const QString& destination, const QString& source,
                                            QString* error) {
    return ReplacingCopy::copy(source, destination, error);
}

bool FileManager::contentsEqualAtPath(const QString& path1, const QString& path2) {
    const QFileInfo one(path1);
    const QFileInfo two(path2);
    // A missing path, even when both are missing, or a file against a folder is never equal.
    if (!one.exists() || !two.exists() || one.isDir() != two.isDir())
        return false;
    if (!one.isDir())
        return sameFileContents(path1, path2);
    const QStringList names = itemNames(path1);
    // The names must match exactly and in order before any item is compared.
    if (names != itemNames(path2))
        return false;
    for (const QString& name : names) {
        if (!contentsEqualAtPath(QDir(path1).filePath(name), QDir(path2).filePath(name)))
            return false;
    }
    return true;
}

void FileManager::setStepObserver(std::function<void()> observer) {
    ReplacingCopy::setStepObserver(std::move(observer));
}

} // namespace platform
