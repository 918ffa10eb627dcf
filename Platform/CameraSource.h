#pragma once

#include "Platform/Image.h"

#include <QString>
#include <QStringList>

namespace platform {

// Where the desktop's stand-in camera takes its photos from: a photo file, a folder whose
// photos are taken one after the other in name order, a photo file the user chooses, or
// nowhere (no camera).
class CameraSource {
public:
    enum class Kind { Named, Chooser, None };

    // `--no-camera` wins; then `--camera PATH`; then the QUORLIN_CAMERA value; with none
    // of them the user chooses each photo.
    static CameraSource fromCommandLine(const QStringList& arguments,
                                        const QString& environmentPath);
    static CameraSource named(const QString& path);
    static CameraSource chooser();
    static CameraSource none();

    // The device's camera: made from the program's command line and environment on first
    // use, unless set before.
    static CameraSource& shared();
    static void setShared(const CameraSource& source);

    Kind kind() const { return kind_; }
    bool isAvailable() const { return kind_ != Kind::None; }
    const QString& path() const { return path_; }

    // The photo the next picture takes, without taking it: the named file, or the folder's
    // photo at its turn, as a camera delivers it (PhotoFile). Null, with the reason in
    // `error`, when there is none to take.
    Image nextPhoto(QString* error) const;
    // The picture was taken, or its photo could not be read: a folder moves on to its next
    // photo (after the last, back to the first).
    void advance() { ++taken_; }

private:
    CameraSource(Kind kind, QString path) : kind_(kind), path_(std::move(path)) {}
    QString nextPhotoPath(QString* error) const;

    Kind kind_;
    QString path_;
    int taken_ = 0;
};

} // namespace platform
