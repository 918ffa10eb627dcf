#include "common/BenchEnvironment.h"

#include "IngredientDataController.h"
#include "Platform/FileManager.h"
#include "Platform/Folders.h"
#include "SettingsController.h"

#include <QDir>

BenchEnvironment::BenchEnvironment(int& argc, char** argv)
    : home_(QDir::tempPath() + QStringLiteral("/quorlin-bench-XXXXXX")) {
    const QByteArray home = home_.path().toUtf8();
    qputenv("XDG_DATA_HOME", home + "/data");
    qputenv("XDG_CONFIG_HOME", home + "/config");
    qputenv("XDG_CACHE_HOME", home + "/cache");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorlin"));

    const QString catalogue = SettingsController::getDbName();
    platform::FileManager::copyItemAtPath(
        platform::Folders::pathForResource(catalogue),
        QDir(platform::Folders::documentsDirectory()).filePath(catalogue), &error_);
}

QStringList BenchEnvironment::catalogueNumbers() {
    QStringList numbers;
    for (const Ingredient& ingredient : IngredientDataController().loadAllIngredients())
        numbers << ingredient.number();
    return numbers;
}
