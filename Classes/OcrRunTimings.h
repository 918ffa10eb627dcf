#pragma once

// How long each stage of one recognition run took, in milliseconds.
struct OcrRunTimings {
    double gray = 0;
    double shrink = 0;
    double engineStart = 0;
    double recognition = 0;
    double extraction = 0;
    double total = 0;
};
