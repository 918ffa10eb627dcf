#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace labels {

// One rendered ingredients label, photo-sized, that knows which catalogue numbers it prints.
struct LabelFixture {
    QString name;               // file name without suffix, e.g. "label-56px-degraded-03"
    QImage picture;             // what the camera would deliver
    QStringList printedNumbers; // catalogue numbers as stored, in print order
    QString text;               // the text printed, heading included
    int textPixelSize = 0;      // font size in pixels of the photo
    bool degraded = false;
    QByteArray encoded; // the compressed file the degraded picture was decoded from
};

} // namespace labels
