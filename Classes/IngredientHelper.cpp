#include "IngredientHelper.h"

QString IngredientHelper::getStringOfHalalStatus(int halalStatus) {
    switch (halalStatus) {
    case 1:
        return QStringLiteral("Halal");
    case 2:
        return QStringLiteral("Haram");
    case 3:
        return QStringLiteral("Mushbooh");
    default:
        return QStringLiteral("Unknown");
    }
}

QString IngredientHelper::getImageNameOfHalalStatus(int halalStatus) {
    return QStringLiteral("Block") + getStringOfHalalStatus(halalStatus) + QStringLiteral(".png");
}
