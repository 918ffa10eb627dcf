#include "CatalogueCopy.h"

#include "CatalogueFile.h"
#include "CatalogueQuery.h"
#include "Platform/FileManager.h"
#include "Platform/Folders.h"
#include "Platform/Log.h"
#include "SettingsController.h"

namespace {

QString reasonToReplace(const CatalogueFile& copy, const CatalogueFile& package) {
    if (!copy.isSound())
        return copy.problem();
    return QStringLiteral("holds data of version %1, older than version %2 that came with Quorlin")
        .arg(copy.version())
        .arg(package.version());
}

} // namespace

std::optional<CatalogueCopy::Failure> CatalogueCopy::ready() {
    const QString target = CatalogueQuery::databasePath();
    const QString source = platform::Folders::pathForResource(SettingsController::getDbName());
    const CatalogueFile copy = CatalogueFile::inspect(target);
    if (copy.isSound() && copy.version() >= CatalogueFile::versionAt(source))
        return std::nullopt;

    const CatalogueFile package = CatalogueFile::inspect(source);
    if (!package.isSound()) {
        const QString problem = QStringLiteral("The catalogue that came with Quorlin, %1, %2")
                                    .arg(source, package.problem());
        if (!copy.isSound())
            return Failure{problem, QStringLiteral("Reinstall Quorlin.")};
        platform::Log::write(problem + QStringLiteral("; the older copy is kept."));
        return std::nullopt;
    }

    QString error;
    if (!platform::FileManager::replaceItemAtPathWithCopy(target, source, &error))
        return Failure{error, QStringLiteral("Quorlin keeps its catalogue in %1: make sure that "
                                             "folder can be written and has free space, then "
                                             "start Quorlin again.")
                                  .arg(platform::Folders::documentsDirectory())};
    if (!copy.isMissing())
        platform::Log::write(QStringLiteral("The catalogue copy %1 %2: replaced with the one that "
                                            "came with Quorlin.")
                                 .arg(target, reasonToReplace(copy, package)));
    return std::nullopt;
}
