#include "IngredientHelper.h"

#include <algorithm>
#include <array>

namespace {

using Display = IngredientHelper::HalalStatusDisplay;

// Unknown first: it stands in for any value that is not a named status.
const std::array<Display, 4>& displays() {
    // The additive screen's label centres its text vertically: the blank lines after a
    // word keep the word at the top, while the Mushbooh sentence fills the label by itself.
    static const std::array<Display, 4> table = {{
        {HalalStatus::Unknown, QStringLiteral("Unknown"), QStringLiteral("BlockUnknown.png"),
         QStringLiteral("Unknown"), QStringLiteral("Unknown \n \r \n \r")},
        {HalalStatus::Halal, QStringLiteral("Halal"), QStringLiteral("BlockHalal.png"),
         QStringLiteral("Halal"), QStringLiteral("Halal \n \r \n \r")},
        {HalalStatus::Haram, QStringLiteral("Haram"), QStringLiteral("BlockHaram.png"),
         QStringLiteral("Haram"), QStringLiteral("Haram \n \r \n \r")},
        {HalalStatus::Mushbooh, QStringLiteral("Mushbooh"), QStringLiteral("BlockMushbooh.png"),
         QStringLiteral("May be Halal depending on source"),
         QStringLiteral("May be Halal depending on source. Ingredient most likely Halal if "
                        "source is not from an animal.")},
    }};
    return table;
}

} // namespace

const Display& IngredientHelper::displayOfHalalStatus(HalalStatus halalStatus) {
    const auto& table = displays();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const Display& d) { return d.status == halalStatus; });
    return found != table.end() ? *found : table.front();
}

QString IngredientHelper::getStringOfHalalStatus(HalalStatus halalStatus) {
    return displayOfHalalStatus(halalStatus).word;
}

QString IngredientHelper::getImageNameOfHalalStatus(HalalStatus halalStatus) {
    return displayOfHalalStatus(halalStatus).picture;
}
