#pragma once

#include "Platform/Geometry.h"
#include "TesseractEngine.h"

#include <QStringList>
#include <optional>

// The scan benchmark's command line.
struct ScanOptions {
    QStringList photos;
    std::optional<platform::Rect> rect; // photo pixels; the whole photo when absent
    bool labels = false;                // read the rendered label set instead of files
    int labelsPerSize = 4;
    unsigned seed = 1;
    bool compareWithCli = false;
    QString documents; // the documents folder to work in; a fresh temporary one when empty
    TesseractEngine::Tuning tuning;

    // Nullopt after printing the reason (or the help) when the arguments do not make a run.
    static std::optional<ScanOptions> parse(const QStringList& arguments);
};
