#pragma once

#include "Platform/Geometry.h"
#include "TesseractEngine.h"

#include <QList>
#include <QStringList>
#include <optional>

// The scan benchmark's command line.
struct ScanOptions {
    QStringList photos;
    std::optional<platform::Rect> rect;  // photo pixels; the whole photo when absent
    bool labels = false;                 // read the rendered label set instead of files
    bool whole = false;                  // read whole photos even where an area is known
    bool showText = false;               // print what the engine read
    std::optional<QString> languageData; // a tessdata folder used instead of the application's
    int labelsPerSize = 4;
    unsigned seed = 1;
    QStringList levels; // of the rendered labels: clean, photo, hard; all when empty
    QList<int> sizes;   // of the rendered labels, in pixels; the set's own when empty
    bool compareWithCli = false;
    QString documents; // the documents folder to work in; a fresh temporary one when empty
    int cliRuns = 3;   // timed pairs per photo
    TesseractEngine::Tuning tuning;

    // Nullopt after printing the reason (or the help) when the arguments do not make a run.
    static std::optional<ScanOptions> parse(const QStringList& arguments);
};
