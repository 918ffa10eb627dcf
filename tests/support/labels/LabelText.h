#pragma once

#include <QString>
#include <QStringList>
#include <random>

namespace labels {

// The words of an ingredients list: everyday ingredients, some with a share in per cent,
// allergens in bold, and additives after their class names, their numbers printed the many
// ways packs print them ("E471", "E 471", "E-471", "INS 471", "(471)", "emulsifiers:
// E471, E322i"). Every list holds lettered and Roman-numeral numbers when the catalogue has
// them, as they are the hardest to read.
struct LabelText {
    QString heading;
    QString body;               // the list as plain text
    QString bodyHtml;           // the same with the allergens in bold
    QStringList printedNumbers; // catalogue numbers as stored, in print order
    QStringList printedAs;      // each number as it stands in the text: "E-472e", "INS 322i"

    QString plainText() const { return heading + QLatin1Char(' ') + body; }

    // Picks `numberCount` different numbers from `catalogueNumbers`, a quarter of them (at
    // least one each from four numbers up) lettered and a quarter Roman. A fifth of the
    // lists are printed in capitals; with `caseRandom`, half of those print their numbers'
    // letters in capitals too ("E472E", "INS 341III"), drawn from it so that the words
    // stay as they were.
    static LabelText compose(const QStringList& catalogueNumbers, int numberCount,
                             std::mt19937& random, std::mt19937* caseRandom = nullptr);
};

} // namespace labels
