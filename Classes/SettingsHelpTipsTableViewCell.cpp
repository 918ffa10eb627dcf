/*
 * Binds the tipSwitch outlet to the stored tips flag through its getter and setter, and registers
 * the class.
 */
#include "SettingsHelpTipsTableViewCell.h"

#include "SettingsController.h"

#include "Platform/ClassRegistry.h"

SettingsHelpTipsTableViewCell::SettingsHelpTipsTableViewCell()
    : SettingsSwitchTableViewCell(QStringLiteral("tipSwitch"), {&SettingsController::getTipsOn,
                                                                &SettingsController::setTipsOn}) {}

PLATFORM_REGISTER_CLASS(SettingsHelpTipsTableViewCell)
