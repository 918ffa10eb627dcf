#include "Platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform {

QString Folders::documentsDirectory() {
    if (QCoreApplication::applicationName().isEmpty())
        QCoreApplication::setApplicationName(QStringLiteral("Quorlin"));
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(path);
    return path;
}

QString Folders::resourceDirectory() {
    const QString besideExecutable =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Resources"));
    if (QDir(besideExecutable).exists())
        return besideExecutable;
    return QStringLiteral(QUORLIN_INSTALLED_RESOURCE_DIR);
}

QString Folders::pathForResource(const QString& fileName) {
    return QDir(resourceDirectory()).filePath(fileName);
}

} // namespace platform
