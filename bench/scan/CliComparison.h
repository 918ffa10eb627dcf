#pragma once

#include "Platform/Geometry.h"

#include <QString>
#include <QStringList>
#include <optional>

// A whole scan against the tesseract program, each a process of its own reading the same
// photo file: the scan (quorlin_scan_photo: photo file to numbers, with process start,
// engine start and catalogue load) on its rectangle, the program (`tesseract PHOTO -`) on
// the whole photo, as a user would run it instead. One run of each first, not counted, then
// `runs` pairs taken in turn so that both meet the same machine; the medians are kept.
struct CliComparison {
    double scanMilliseconds = 0;
    double cliMilliseconds = 0;
    QStringList scanFound;
    QStringList cliFound; // what the program's text gives, by the same extraction

    double ratio() const { return scanMilliseconds / cliMilliseconds; }

    // Nullopt, with the reason in `error`, when either program fails.
    static std::optional<CliComparison> measure(const QString& photoFile, platform::Rect rect,
                                                int runs, QString* error);
};
