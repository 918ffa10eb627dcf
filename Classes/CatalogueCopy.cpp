/*
 * Decides at launch whether the catalogue copy in the documents folder can stay, and otherwise
 * copies the packaged file over it. A sound copy whose version reaches the package's is kept
 * without a full inspection of the package. An unsound package leaves a sound older copy in place
 * and fails only when no sound copy exists. Replacing a copy that existed before is logged.
 */
#include "CatalogueCopy.h"

#include "CatalogueFile.h"
#include "CatalogueQuery.h"
#include "Platform/FileManager.h"
#include "Platform/Folders.h"
#include "Platform/Log.h"
#include "SettingsController.h"

namespace {

// Gives the logged reason: the copy's own problem when it is unsound, else its version set against
// the package's.
QString reasonToReplace(const CatalogueFile& copy, const CatalogueFile& package) {
    if (!copy.isSound())
        return copy.problem();
    return QStringLiteral("holds data of version %1, older than the package's version %2")
        .arg(copy.version())
        .arg(package.version());
}

} // namespace

std::optional<CatalogueCopy::Failure> CatalogueCopy::ready() {
    const QString target = CatalogueQuery::databasePath();
    const QString source = platform::Folders::pathForResource(SettingsController::getDbName());
    const CatalogueFile copy = CatalogueFile::inspect(target);
    // versionAt gives 0 for a package that cannot be opened, so any sound copy then stays. Copy 3
    // against package 3 stays; copy 2 against 3 is replaced.
    if (copy.isSound() && copy.version() >= CatalogueFile::versionAt(source))
        return std::nullopt;

    const CatalogueFile package = CatalogueFile::inspect(source);
    if (!package.isSound()) {
        platform::Log::write(
            QStringLiteral("The catalogue that came with Quorlin, %1, %2%3")
                .arg(source, package.problem(),
                     copy.isSound() ? QStringLiteral("; the older copy is kept.") : QString()));
        if (copy.isSound())
            return std::nullopt;
        return Failure{QStringLiteral("The catalogue that came with Quorlin ") + package.problem(),
                       QStringLiteral("Reinstall Quorlin.")};
    }

    QString error;
    if (!platform::FileManager::replaceItemAtPathWithCopy(target, source, &error))
        return Failure{error, QStringLiteral("Make sure Quorlin's data folder can be written "
                                             "and has free space, then start Quorlin again.")};
    // A missing copy is the first install and goes unlogged.
    if (!copy.isMissing())
        platform::Log::write(QStringLiteral("The catalogue copy %1 %2: replaced with the one that "
                                            "came with Quorlin.")
                                 .arg(target, reasonToReplace(copy, package)));
    return std::nullopt;
}
