/*
 * Decides where the desktop camera's photos come from and hands out the next one. fromCommandLine
 * ranks the sources: --no-camera first, then --camera PATH, then the environment path, and
 * otherwise the chooser. shared() builds one process-wide source from the application's arguments
 * and QUORLIN_CAMERA on first use, unless setShared stored one before that. For a Named source,
 * nextPhoto turns the path into a file, picking a folder's photo by taken_, and reads it through
 * PhotoFile; any other outcome leaves the photo null and gives a reason.
 */
#include "Platform/CameraSource.h"

#include "Platform/PhotoFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <optional>

namespace platform {

namespace {

// A function-local static, so it is empty until shared() or setShared fills it, and later calls
// see that same value.
std::optional<CameraSource>& sharedSource() {
    static std::optional<CameraSource> source;
    return source;
}

} // namespace

CameraSource CameraSource::fromCommandLine(const QStringList& arguments,
                                           const QString& environmentPath) {
    if (arguments.contains(QStringLiteral("--no-camera")))
        return none();
    // A trailing --camera with no argument after it is ignored: for ["app", "--camera"] the flag
    // is 1, 1 + 1 < 2 fails, and the search falls through to the environment path.
    const qsizetype flag = arguments.indexOf(QStringLiteral("--camera"));
    if (flag >= 0 && flag + 1 < arguments.size())
        return named(arguments.at(flag + 1));
    if (!environmentPath.isEmpty())
        return named(environmentPath);
    return chooser();
}

CameraSource CameraSource::named(const QString& path) {
    return CameraSource(Kind::Named, path);
}

CameraSource CameraSource::chooser() {
    return CameraSource(Kind::Chooser, {});
}

CameraSource CameraSource::none() {
    return CameraSource(Kind::None, {});
}

// If setShared ran before the first call, the command line and environment are never read.
CameraSource& CameraSource::shared() {
    if (!sharedSource())
        sharedSource() =
            fromCommandLine(QCoreApplication::arguments(), qEnvironmentVariable("QUORLIN_CAMERA"));
    return *sharedSource();
}

void CameraSource::setShared(const CameraSource& source) {
    sharedSource() = source;
}

// A file path is returned whatever taken_ is, so a single named photo repeats for every picture.
QString CameraSource::nextPhotoPath(QString* error) const {
    const QFileInfo info(path_);
    if (info.isFile())
        return path_;
    if (!info.isDir()) {
        *error = QStringLiteral("There is no photo at \"%1\". Name a photo file or a folder of "
                                "photos with --camera.")
                     .arg(path_);
        return {};
    }
    const QStringList photos =
        QDir(path_).entryList(PhotoFile::nameFilters(), QDir::Files | QDir::Readable, QDir::Name);
    if (photos.isEmpty()) {
        *error = QStringLiteral("The folder \"%1\" holds no photos.").arg(path_);
        return {};
    }
    // Photos are sorted by name and wrap around: with three photos and taken_ at 4, 4 % 3 = 1
    // selects the second one.
    return QDir(path_).filePath(photos.at(taken_ % photos.size()));
}

Image CameraSource::nextPhoto(QString* error) const {
    QString reason;
    Image photo;
    // Only a Named source reads a file; a Chooser or None source gives no photo here, only its
    // reason.
    if (kind_ == Kind::Named) {
        const QString file = nextPhotoPath(&reason);
        if (!file.isEmpty())
            photo = PhotoFile::read(file, &reason);
    } else {
        reason = kind_ == Kind::None ? QStringLiteral("This device has no camera.")
                                     : QStringLiteral("No photo has been chosen.");
    }
    // On success the error is cleared, so a reused string keeps no stale reason; a null error
    // pointer is allowed.
    if (error)
        *error = photo.isNull() ? reason : QString();
    return photo;
}

} // namespace platform
