#pragma once

#include <QString>
#include <QStringList>
#include <random>

namespace labels {

// The words of an ingredients list: everyday ingredients mixed with additives whose
// catalogue numbers are printed as "E330", "E 330" or "330", the way packaging varies.
struct LabelText {
    QString heading;
    QString body;
    QStringList printedNumbers;

    // Picks `numberCount` different numbers from `catalogueNumbers`.
    static LabelText compose(const QStringList& catalogueNumbers, int numberCount,
                             std::mt19937& random);
};

} // namespace labels
