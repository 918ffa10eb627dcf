#pragma once

#include "scan/ScanRecord.h"

#include <QJsonObject>
#include <map>

// Recall per kind of photo and text size, mean stage times, and the comparison with the
// tesseract program, over every photo read.
class ScanSummary {
public:
    void add(const ScanRecord& record);
    QJsonObject toJson() const;

private:
    struct Tally {
        int photos = 0;
        int printed = 0;
        int read = 0;
        int extra = 0;
        int readByCli = 0;
        QJsonObject toJson() const;
    };
    static void count(Tally& tally, const ScanRecord& record);

    std::map<QString, Tally> byKind_;
    std::map<QString, Tally> byKindAndSize_;
    OcrRunTimings spent_;
    int photos_ = 0;
    double runMilliseconds_ = 0;
    double cliMilliseconds_ = 0;
    int compared_ = 0;
};
