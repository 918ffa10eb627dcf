#pragma once

#include "labels/LabelLevel.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

namespace labels {

// One photo of a pack's ingredients list that knows which catalogue numbers the list prints
// and where a user would select it.
struct LabelFixture {
    QString name;               // file name without suffix, e.g. "label-56px-photo-03"
    QImage picture;             // what the camera would deliver
    QStringList printedNumbers; // catalogue numbers as stored, in print order
    QStringList printedAs;      // each as it stands in the list: "E 471", "INS 322i"
    QString text;               // the ingredients list, heading included
    QString besideText;         // what else the photo shows: the nutrition table
    QRect area;                 // the list as a user would select it, in photo pixels
    int textPixelSize = 0;      // type size on a 2592-pixel-wide photo
    Level level = Level::Clean;
    QByteArray encoded; // the JPEG file the picture was decoded from; empty when clean
};

} // namespace labels
