#pragma once

#include "HalalStatus.h"

#include <QString>

class IngredientHelper {
public:
    // How the program shows one halal status.
    struct HalalStatusDisplay {
        HalalStatus status;
        QString word;
        // The status picture, named after the word.
        QString picture;
        // What the help page says beside the picture.
        QString description;
        // What the additive screen's status label says.
        QString detailText;
    };

    // A value that is none of the named statuses shows as Unknown.
    static const HalalStatusDisplay& displayOfHalalStatus(HalalStatus halalStatus);
    // "Halal", "Haram", "Mushbooh" or "Unknown".
    static QString getStringOfHalalStatus(HalalStatus halalStatus);
    // "BlockHalal.png" … "BlockUnknown.png".
    static QString getImageNameOfHalalStatus(HalalStatus halalStatus);
};
