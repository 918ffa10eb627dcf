/*
 * Builds one nutrition table twice from a single random sequence: as HTML for drawing, and as
 * plain text with the same words and numbers in the same order. compose first picks an energy
 * whose first three digits are a catalogue number. It derives the kilocalories and a per-portion
 * column from that energy, then draws the nutrient rows and a best-before line. The order of these
 * draws fixes which table a given seed yields.
 */
#include "labels/NutritionText.h"

#include "labels/Random.h"

#include <QRegularExpression>
#include <utility>
#include <vector>

namespace labels {

namespace {

// Values below 10 keep one decimal and larger ones keep none: 3.4 gives "3.4 g" and 12.6 gives "13
// g".
QString grams(double value) {
    return QStringLiteral("%1 g").arg(value, 0, 'f', value < 10 ? 1 : 0);
}

// Energy in kJ whose first three digits are a catalogue number of 100 to 239, so that it
// stays a likely energy (1000 to 2399 kJ per 100 g).
int energyHoldingANumber(const QStringList& catalogue, std::mt19937& random) {
    // Only plain three-digit numbers from 100 to 239 match, so a suffixed number such as "150d" or
    // a longer one never becomes an energy.
    static const QRegularExpression likely(QStringLiteral("^(1\\d\\d|2[0-3]\\d)$"));
    QStringList candidates;
    for (const QString& number : catalogue)
        if (likely.match(number).hasMatch())
            candidates << number;
    // With no matching number the energy is still drawn from the same range, only without a
    // catalogue number in it.
    if (candidates.isEmpty())
        return wholeBetween(random, 1000, 2399);
    const QString chosen = candidates[static_cast<qsizetype>(random() % candidates.size())];
    // The catalogue number becomes the first three of four digits: "153" gives 1530 to 1539 kJ.
    return chosen.toInt() * 10 + wholeBetween(random, 0, 9);
}

} // namespace

NutritionText NutritionText::compose(const QStringList& catalogueNumbers, std::mt19937& random) {
    const int kilojoules = energyHoldingANumber(catalogueNumbers, random);
    // Rounded to the nearest whole by adding 0.5 before truncating: 1530 / 4.184 ≈ 365.7, which
    // gives 366 kcal.
    const int kilocalories = static_cast<int>(kilojoules / 4.184 + 0.5);
    const int portion = wholeBetween(random, 25, 45);
    // Per-portion values are the per-100 g values times this share, truncated: a 30 g portion of
    // 366 kcal gives 109 kcal.
    const double share = portion / 100.0;
    const double fat = wholeBetween(random, 20, 300) / 10.0;
    const double carbohydrate = wholeBetween(random, 200, 750) / 10.0;
    // Saturates and sugars are drawn as 20–60 % and 10–70 % of their parent rows, so they never
    // exceed them.
    const std::vector<std::pair<QString, double>> rows = {
        {QStringLiteral("Fat"), fat},
        {QStringLiteral("of which saturates"), fat * wholeBetween(random, 20, 60) / 100.0},
        {QStringLiteral("Carbohydrate"), carbohydrate},
        {QStringLiteral("of which sugars"), carbohydrate * wholeBetween(random, 10, 70) / 100.0},
        {QStringLiteral("Fibre"), wholeBetween(random, 5, 80) / 10.0},
        {QStringLiteral("Protein"), wholeBetween(random, 10, 150) / 10.0},
        {QStringLiteral("Salt"), wholeBetween(random, 5, 150) / 100.0},
    };

    NutritionText text;
    const QString portionHeading = QStringLiteral("per %1 g").arg(portion);
    text.html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"6\">"
                               "<tr><th align=\"left\">NUTRITION</th><th>per 100 g</th>"
                               "<th>%1</th></tr>")
                    .arg(portionHeading);
    text.plain = QStringLiteral("NUTRITION per 100 g %1 ").arg(portionHeading);
    const QString energy = QStringLiteral("%1 kJ<br>%2 kcal");
    text.html += QStringLiteral("<tr><td>Energy</td><td>%1</td><td>%2</td></tr>")
                     .arg(energy.arg(kilojoules).arg(kilocalories),
                          energy.arg(static_cast<int>(kilojoules * share))
                              .arg(static_cast<int>(kilocalories * share)));
    text.plain += QStringLiteral("Energy %1 kJ %2 kcal %3 kJ %4 kcal ")
                      .arg(kilojoules)
                      .arg(kilocalories)
                      .arg(static_cast<int>(kilojoules * share))
                      .arg(static_cast<int>(kilocalories * share));
    for (const auto& [name, value] : rows) {
        text.html += QStringLiteral("<tr><td>%1</td><td>%2</td>"
                                    "<td>%3</td></tr>")
                         .arg(name, grams(value), grams(value * share));
        text.plain += QStringLiteral("%1 %2 %3 ").arg(name, grams(value), grams(value * share));
    }
    const QString bestBefore = QStringLiteral("Best before end: %1 %2 L%3")
                                   .arg(wholeBetween(random, 1, 12), 2, 10, QLatin1Char('0'))
                                   .arg(wholeBetween(random, 2025, 2028))
                                   .arg(wholeBetween(random, 10000, 99999));
    text.html += QStringLiteral("</table><p>%1</p>").arg(bestBefore);
    text.plain += bestBefore;
    return text;
}

} // namespace labels
