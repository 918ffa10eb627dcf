/*
 * Sets up a benchmark process by pointing the XDG data, config and cache folders into a fresh
 * temporary folder and starting an application, offscreen unless a platform is already named. It
 * then readies the catalogue there and keeps any failure as error text. useDocumentsFolder repeats
 * that readying in another folder.
 */
#include "common/BenchEnvironment.h"

#include "CatalogueCopy.h"
#include "IngredientDataController.h"
#include "Platform/Folders.h"

BenchEnvironment::BenchEnvironment(int& argc, char** argv)
    : home_(QDir::tempPath() + QStringLiteral("/quorlin-bench-XXXXXX")) {
    const QByteArray home = home_.path().toUtf8();
    // Set before the application object exists; the temporary folder goes away with home_ when the
    // environment is destroyed.
    qputenv("XDG_DATA_HOME", home + "/data");
    qputenv("XDG_CONFIG_HOME", home + "/config");
    qputenv("XDG_CACHE_HOME", home + "/cache");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorlin"));

    error_ = readyCatalogue();
}

bool BenchEnvironment::useDocumentsFolder(const QString& folder) {
    platform::Folders::setDocumentsDirectory(folder);
    error_ = readyCatalogue();
    return error_.isEmpty();
}

// Joins the failure's description and remedy as "description. remedy", and gives an empty string
// when ready() reports none.
QString BenchEnvironment::readyCatalogue() {
    const auto failure = CatalogueCopy::ready();
    return failure ? failure->description + QStringLiteral(". ") + failure->remedy : QString();
}

QStringList BenchEnvironment::catalogueNumbers() {
    QStringList numbers;
    for (const Ingredient& ingredient : IngredientDataController().loadAllIngredients())
        numbers << ingredient.number();
    return numbers;
}
