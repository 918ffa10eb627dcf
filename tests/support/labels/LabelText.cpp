#include "labels/LabelText.h"

#include <algorithm>
#include <array>

namespace labels {

namespace {

// No digits in these, so the only catalogue numbers a perfect reading can find are the
// printed ones (and numbers hidden inside them).
constexpr std::array kIngredients = {"wheat flour",
                                     "sugar",
                                     "vegetable oils (palm, rapeseed)",
                                     "glucose syrup",
                                     "whey powder (milk)",
                                     "salt",
                                     "cocoa butter",
                                     "skimmed milk powder",
                                     "dextrose",
                                     "maize starch",
                                     "dried egg white",
                                     "lactose",
                                     "barley malt extract",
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
                                     "hazelnuts"};

constexpr std::array kRoles = {
    "emulsifier",    "colour",        "preservative",     "acidity regulator", "antioxidant",
    "stabiliser",    "thickener",     "raising agent",    "sweetener",         "humectant",
    "gelling agent", "glazing agent", "flavour enhancer", "firming agent",     "anti-caking agent"};

std::size_t pick(std::mt19937& random, std::size_t count) {
    return random() % count;
}

QString printed(const QString& number, std::mt19937& random) {
    switch (pick(random, 7)) {
    case 0:
        return QStringLiteral("E ") + number;
    case 1:
        return number;
    default:
        return QStringLiteral("E") + number;
    }
}

QStringList chooseNumbers(const QStringList& catalogueNumbers, int count, std::mt19937& random) {
    QStringList pool = catalogueNumbers;
    QStringList chosen;
    while (chosen.size() < count && !pool.isEmpty())
        chosen << pool.takeAt(static_cast<qsizetype>(pick(random, pool.size())));
    return chosen;
}

} // namespace

LabelText LabelText::compose(const QStringList& catalogueNumbers, int numberCount,
                             std::mt19937& random) {
    LabelText label;
    label.heading = QStringLiteral("INGREDIENTS:");
    label.printedNumbers = chooseNumbers(catalogueNumbers, numberCount, random);

    QStringList items;
    qsizetype next = 0;
    while (next < label.printedNumbers.size()) {
        for (std::size_t plain = 1 + pick(random, 3); plain > 0; --plain)
            items << QString::fromLatin1(kIngredients[pick(random, kIngredients.size())]);
        // One or two additives share a role, as in "raising agents (E500, E503)".
        const qsizetype grouped =
            std::min<qsizetype>(label.printedNumbers.size() - next, pick(random, 3) == 0 ? 2 : 1);
        QStringList numbers;
        for (qsizetype i = 0; i < grouped; ++i)
            numbers << printed(label.printedNumbers[next++], random);
        const QString role = QString::fromLatin1(kRoles[pick(random, kRoles.size())]);
        items << (pick(random, 2) == 0
                      ? QStringLiteral("%1 (%2)").arg(role, numbers.join(QStringLiteral(", ")))
                      : QStringLiteral("%1: %2").arg(role, numbers.join(QStringLiteral(", "))));
    }
    label.body = items.join(QStringLiteral(", ")) + QStringLiteral(".");
    return label;
}

} // namespace labels
