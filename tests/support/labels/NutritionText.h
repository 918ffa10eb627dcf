#pragma once

#include <QString>
#include <QStringList>
#include <random>

namespace labels {

// The nutrition table and best-before line printed beside the ingredients: numbers that are
// not additives, yet many of them hold catalogue numbers ("1530 kJ" holds 153, "365 kcal"
// is 365), so a reading that strays outside the ingredients finds them.
struct NutritionText {
    QString html;  // a table
    QString plain; // the same words and numbers as plain text

    // The energy always holds one of `catalogueNumbers`, so every table has a distractor.
    static NutritionText compose(const QStringList& catalogueNumbers, std::mt19937& random);
};

} // namespace labels
