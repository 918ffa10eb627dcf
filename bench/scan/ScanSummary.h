#pragma once

#include "scan/ScanRecord.h"

#include <QJsonObject>
#include <QStringList>
#include <map>
#include <vector>

// Recall per level and text size, per number form (plain, lettered, Roman) and per level
// and form, numbers found that the photos do not print, mean stage times, and the whole
// scan's time against the tesseract program, over every photo read.
class ScanSummary {
public:
    // The catalogue tells the forms of the printed numbers apart.
    explicit ScanSummary(QStringList catalogue);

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
    void countPhoto(Tally& tally, const ScanRecord& record) const;
    void countNumbers(const ScanRecord& record);
    QJsonObject cliJson() const;

    QStringList catalogue_;
    std::map<QString, Tally> byLevel_;
    std::map<QString, Tally> byForm_;
    OcrRunTimings spent_;
    int photos_ = 0;
    std::vector<double> scanMilliseconds_;
    std::vector<double> cliMilliseconds_;
    std::vector<double> ratios_;
};
