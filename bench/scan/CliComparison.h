#pragma once

#include "Platform/Image.h"
#include "TesseractEngine.h"

#include <QString>
#include <QStringList>
#include <optional>

// The recognition run against the tesseract command-line program, both reading the same
// prepared picture (the photo's gray copy shrunk to 800 pixels), each timed once.
struct CliComparison {
    double runMilliseconds = 0;
    double cliMilliseconds = 0;
    QStringList runFound;
    QStringList cliFound;

    // Nullopt, with the reason in `error`, when the program cannot be run.
    static std::optional<CliComparison>
    measure(const platform::Image& photo, const TesseractEngine::Tuning& tuning, QString* error);
};
