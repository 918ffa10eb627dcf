/*
 * Builds a random ingredients list. It first picks the catalogue numbers by form, then alternates
 * runs of one to three ingredients with an additive item that carries one or two of the numbers,
 * each printed in a random style. A few trailing ingredients and a closing sentence follow.
 * Allergens are marked with braces while the list is built, and the braces become bold tags or are
 * dropped at the end. Every draw comes from `random`, except the choice of capital letters in
 * numbers, which comes from `caseRandom`.
 */
#include "labels/LabelText.h"

#include "labels/NumberForm.h"

#include <algorithm>
#include <array>

namespace labels {

namespace {

// No digits in these, so the only catalogue numbers a perfect reading can find are the
// printed ones (and numbers hidden inside them). Braces mark the allergens printed in bold.
constexpr std::array kIngredients = {"{wheat} flour",
                                     "sugar",
                                     "vegetable oils (palm, rapeseed)",
                                     "glucose syrup",
                                     "whey powder ({milk})",
                                     "salt",
                                     "cocoa butter",
                                     "skimmed {milk} powder",
                                     "dextrose",
                                     "maize starch",
                                     "dried {egg} white",
                                     "lactose ({milk})",
                                     "{barley} malt extract",
                                     "yeast",
                                     "invert sugar syrup",
                                     "natural flavouring",
                                     "water",
                                     "tomato paste",
                                     "rice flour",
                                     "dried onion",
                                     "spices",
                                     "citrus fibre",
                                     "cocoa mass",
                                     "{hazelnuts}",
                                     "{soya} flour",
                                     "modified maize starch",
                                     "{oat} flakes",
                                     "honey",
                                     "spirit vinegar",
                                     "garlic powder",
                                     "sunflower oil",
                                     "{butter}oil",
                                     "potato starch",
                                     "fruit juice from concentrate"};

constexpr std::array kRoles = {
    "emulsifier",    "emulsifiers",       "colour",         "colours",
    "preservative",  "acidity regulator", "antioxidant",    "stabiliser",
    "stabilisers",   "thickener",         "raising agents", "sweetener",
    "humectant",     "gelling agent",     "glazing agent",  "flavour enhancer",
    "firming agent", "anti-caking agent", "acid",           "flour treatment agent"};

constexpr std::array kHeadings = {"INGREDIENTS:", "Ingredients:", "INGREDIENTS"};

// The two empty entries mean two draws in five add no closing sentence.
constexpr std::array kClosings = {"", "", "May contain traces of nuts.",
                                  "Allergy advice: for allergens, see ingredients in bold.",
                                  "Not suitable for nut allergy sufferers."};

// A value from 0 to count - 1; count must not be zero.
std::size_t pick(std::mt19937& random, std::size_t count) {
    return random() % count;
}

// With percent 25, only draws 0 to 24 of the 100 give true.
bool chance(std::mt19937& random, int percent) {
    return static_cast<int>(pick(random, 100)) < percent;
}

// The number as the pack prints it; `bare` when it stands without a prefix.
QString printed(const QString& number, std::mt19937& random, bool* bare) {
    // Twenty styles: 0–6 "E471", 7–9 "E 471", 10–12 "E-471", 13–14 "INS 471", and 15–19 bare, a
    // quarter of the numbers.
    const std::size_t style = pick(random, 20);
    *bare = style >= 15;
    if (style < 7)
        return QStringLiteral("E") + number;
    if (style < 10)
        return QStringLiteral("E ") + number;
    if (style < 13)
        return QStringLiteral("E-") + number;
    if (style < 15)
        return QStringLiteral("INS ") + number;
    return number;
}

// Removes what it picks from `pool`, so no entry is chosen twice; it returns fewer than `count`
// when the pool runs dry.
QStringList take(QStringList& pool, int count, std::mt19937& random) {
    QStringList chosen;
    while (chosen.size() < count && !pool.isEmpty())
        chosen << pool.takeAt(static_cast<qsizetype>(pick(random, pool.size())));
    return chosen;
}

QStringList chooseNumbers(const QStringList& catalogue, int count, std::mt19937& random) {
    QStringList plain;
    QStringList lettered;
    QStringList roman;
    for (const QString& number : catalogue) {
        const NumberForm form = formOf(number, catalogue);
        (form == NumberForm::Plain      ? plain
         : form == NumberForm::Lettered ? lettered
                                        : roman)
            << number;
    }
    // For 8 numbers, two lettered and two Roman; for 4 to 7, one of each; below 4, none, and all
    // come from the plain ones.
    const int special = count >= 4 ? std::max(1, count / 4) : 0;
    QStringList chosen = take(lettered, special, random) + take(roman, special, random);
    chosen += take(plain, count - static_cast<int>(chosen.size()), random);
    // Whatever is left of any form tops up the list when the plain numbers run short. A catalogue
    // smaller than `count` gives a shorter list.
    QStringList rest = lettered + roman + plain;
    chosen += take(rest, count - static_cast<int>(chosen.size()), random);
    // Shuffled so the lettered and Roman numbers do not always lead the list.
    std::shuffle(chosen.begin(), chosen.end(), random);
    return chosen;
}

// A share such as "12%" or "4.5%": never three digits in a row, so it holds no catalogue
// number, as on real packs where percentages sit among the additives.
QString share(std::mt19937& random) {
    // Either "d.d%" with digits 1 to 9, such as "4.5%", or a whole share from 10 to 69, such as
    // "37%".
    if (chance(random, 25))
        return QStringLiteral("%1.%2%").arg(1 + pick(random, 9)).arg(1 + pick(random, 9));
    return QStringLiteral("%1%").arg(10 + pick(random, 60));
}

QString ingredient(std::mt19937& random) {
    QString item = QString::fromLatin1(kIngredients[pick(random, kIngredients.size())]);
    if (chance(random, 25))
        item += chance(random, 50) ? QStringLiteral(" (%1)").arg(share(random))
                                   : QStringLiteral(" %1").arg(share(random));
    return item;
}

// One or more additives of one class: "emulsifiers (E471, E322i)", "acid E330",
// "stabiliser (415)".
QString additives(const QString& role, const QStringList& numbers, bool bare) {
    const QString list = numbers.join(QStringLiteral(", "));
    // Parentheses whenever a number stands bare or there are several: "stabiliser (415)", but
    // "acid E330".
    if (bare || numbers.size() > 1)
        return QStringLiteral("%1 (%2)").arg(role, list);
    return QStringLiteral("%1 %2").arg(role, list);
}

QString withColon(const QString& role, const QStringList& numbers) {
    return QStringLiteral("%1: %2").arg(role, numbers.join(QStringLiteral(", ")));
}

QString html(QString text) {
    text = text.toHtmlEscaped();
    // Escaping comes first, since braces are not escaped; swapping the steps would escape the
    // inserted tags.
    text.replace(QLatin1Char('{'), QStringLiteral("<b>"));
    text.replace(QLatin1Char('}'), QStringLiteral("</b>"));
    return text;
}

QString plain(QString text) {
    text.remove(QLatin1Char('{'));
    text.remove(QLatin1Char('}'));
    return text;
}

} // namespace

LabelText LabelText::compose(const QStringList& catalogueNumbers, int numberCount,
                             std::mt19937& random, std::mt19937* caseRandom) {
    LabelText label;
    label.heading = QString::fromLatin1(kHeadings[pick(random, kHeadings.size())]);
    label.printedNumbers = chooseNumbers(catalogueNumbers, numberCount, random);
    // Some packs print the whole list in capitals, some of them their numbers' letters too.
    const bool capitals = chance(random, 20);
    // The short-circuit draws from `caseRandom` only for capital lists, so `random` advances the
    // same way with or without it.
    const bool capitalNumbers = capitals && caseRandom && (*caseRandom)() % 2 == 0;
    const auto caps = [capitals](const QString& words) {
        return capitals ? words.toUpper() : words;
    };

    QStringList items;
    qsizetype next = 0;
    // Each pass uses one or two numbers. With no numbers, the list holds only the trailing
    // ingredients and may be just "." and a closing.
    while (next < label.printedNumbers.size()) {
        for (std::size_t count = 1 + pick(random, 3); count > 0; --count)
            items << caps(ingredient(random));
        const qsizetype grouped =
            std::min<qsizetype>(label.printedNumbers.size() - next, chance(random, 30) ? 2 : 1);
        QStringList numbers;
        bool anyBare = false;
        for (qsizetype i = 0; i < grouped; ++i) {
            bool bare = false;
            const QString number = printed(label.printedNumbers[next++], random, &bare);
            numbers << (capitalNumbers ? number.toUpper() : number);
            anyBare = anyBare || bare;
        }
        // Kept in step with `printedNumbers`: the nth entry is the nth number as printed, capitals
        // included.
        label.printedAs += numbers;
        const QString role = caps(QString::fromLatin1(kRoles[pick(random, kRoles.size())]));
        // "acidity regulator: 330" as well as "emulsifier: E471".
        items << (chance(random, 40) ? withColon(role, numbers)
                                     : additives(role, numbers, anyBare));
    }
    // Zero to two ingredients after the last additive.
    for (std::size_t count = pick(random, 3); count > 0; --count)
        items << caps(ingredient(random));
    const QString closing = caps(QString::fromLatin1(kClosings[pick(random, kClosings.size())]));
    const QString list = items.join(QStringLiteral(", ")) + QStringLiteral(".") +
                         (closing.isEmpty() ? QString() : QLatin1Char(' ') + closing);
    // Both come from the same braced list, so the plain and bold texts hold the same words.
    label.body = plain(list);
    label.bodyHtml = html(list);
    return label;
}

} // namespace labels
