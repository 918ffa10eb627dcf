#pragma once

#include <QString>

class IngredientHelper {
public:
    // "Halal", "Haram", "Mushbooh", or "Unknown" for every other code. The word also
    // names the status picture, "Block<word>.png".
    static QString getStringOfHalalStatus(int halalStatus);
    // "BlockHalal.png" … "BlockUnknown.png".
    static QString getImageNameOfHalalStatus(int halalStatus);
};
