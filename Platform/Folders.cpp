/*
 * Resolves the application's two folders. The writable data folder is the one set through
 * setDocumentsDirectory, or otherwise the platform's AppDataLocation, and it is created on every
 * request. The resource folder is Resources beside the executable when that exists, and otherwise
 * the install path fixed at build time.
 */
#include "Platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {
QString& chosenDocumentsDirectory() {
    static QString path;
    return path;
}
} // namespace

QString Folders::documentsDirectory() {
    // AppDataLocation is built from the application name, so naming the application first keeps
    // the path from depending on whether main set a name.
    if (QCoreApplication::applicationName().isEmpty())
        QCoreApplication::setApplicationName(QStringLiteral("Quorlin"));
    const QString path = chosenDocumentsDirectory().isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             : chosenDocumentsDirectory();
    // mkpath succeeds on a folder that already exists; a failure to create it is not reported.
    QDir().mkpath(path);
    return path;
}

void Folders::setDocumentsDirectory(const QString& path) {
    // An empty path brings back the standard location; a relative path is resolved against the
    // current directory at the time of this call.
    chosenDocumentsDirectory() = path.isEmpty() ? QString() : QDir(path).absolutePath();
}

QString Folders::resourceDirectory() {
    const QString besideExecutable =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Resources"));
    // Checked on every call, so nothing is cached.
    if (QDir(besideExecutable).exists())
        return besideExecutable;
    return QStringLiteral(QUORLIN_INSTALLED_RESOURCE_DIR);
}

QString Folders::pathForResource(const QString& fileName) {
    return QDir(resourceDirectory()).filePath(fileName);
}

} // namespace platform
