#include "TipsController.h"

#include "Platform/AlertView.h"
#include "SettingsController.h"

void TipsController::showTip(const QString& title, const QString& text) {
    if (!SettingsController::getTipsOn())
        return;
    // The window keeps the alert until the user taps OK.
    auto* alert = new platform::AlertView(title, text, QStringLiteral("OK"));
    alert->show();
}
