#pragma once

#include <QString>

// Tip alerts: a short help message with one "OK" button, shown only while tips are on.
class TipsController {
public:
    static void showTip(const QString& title, const QString& text);
};
