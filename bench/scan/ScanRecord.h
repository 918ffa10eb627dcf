#pragma once

#include "OcrRunTimings.h"
#include "scan/CliComparison.h"

#include <QJsonObject>
#include <QSize>
#include <QStringList>
#include <optional>

// What reading one photo gave.
struct ScanRecord {
    QString name;
    QString kind = QStringLiteral("file"); // the level of a rendered label: clean, photo, hard
    int textPixelSize = 0;                 // 0 when unknown
    QSize size;
    QStringList found;
    QStringList expected; // empty when the photo comes without its printed numbers
    QString error;        // why the photo could not be read at all (the engine did not start)
    QString text;         // what the engine read, when asked for
    OcrRunTimings timings;
    std::optional<CliComparison> cli;

    // Takes the kind and text size from a rendered label's file name.
    void describeFromName();

    QStringList missed() const;
    QStringList extra() const; // found, yet printed nowhere on the label
    QJsonObject toJson() const;
};
