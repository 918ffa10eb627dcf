#pragma once

// How long each stage of one recognition run took, in milliseconds.
struct OcrRunTimings {
    double preparation = 0; // the gray copy and the shrink
    double engineStart = 0;
    double recognition = 0;
    double extraction = 0;
    double total = 0;
};
