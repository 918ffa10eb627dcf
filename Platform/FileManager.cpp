#include "Platform/FileManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

bool fail(QString* error, const QString& description) {
    if (error)
        *error = description;
    return false;
}

bool copyFile(const QString& source, const QString& destination, QString* error) {
    QFile file(source);
    if (!file.copy(destination))
        return fail(error, QStringLiteral("Could not copy \"%1\" to \"%2\": %3")
                               .arg(source, destination, file.errorString()));
    return true;
}

bool copyFolder(const QString& source, const QString& destination, QString* error) {
    if (!QDir().mkpath(destination))
        return fail(error, QStringLiteral("Could not create the folder \"%1\"").arg(destination));
    const QDir folder(source);
    const auto entries =
        folder.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        const QString target = QDir(destination).filePath(entry.fileName());
        const bool copied = entry.isDir() ? copyFolder(entry.filePath(), target, error)
                                          : copyFile(entry.filePath(), target, error);
        if (!copied)
            return false;
    }
    return true;
}

} // namespace

bool FileManager::fileExistsAtPath(const QString& path) {
    return QFileInfo::exists(path);
}

bool FileManager::copyItemAtPath(const QString& source, const QString& destination,
                                 QString* error) {
    const QFileInfo info(source);
    if (!info.exists())
        return fail(error, QStringLiteral("The file \"%1\" does not exist").arg(source));
    if (QFileInfo::exists(destination))
        return fail(error, QStringLiteral("The file \"%1\" already exists").arg(destination));
    if (!info.isDir())
        return copyFile(source, destination, error);
    if (copyFolder(source, destination, error))
        return true;
    QDir(destination).removeRecursively();
    return false;
}

} // namespace platform
