#include "SettingsHelpTipsTableViewCell.h"

#include "SettingsController.h"

#include "Platform/ClassRegistry.h"
#include "Platform/Switch.h"

SettingsHelpTipsTableViewCell::SettingsHelpTipsTableViewCell() {
    outlet("tipSwitch", tipSwitch_);
}

void SettingsHelpTipsTableViewCell::tipSwitchValueChanged() {
    SettingsController::setTipsOn(tipSwitch_->isOn());
}

void SettingsHelpTipsTableViewCell::loadValue() {
    tipSwitch_->setOn(SettingsController::getTipsOn(), false);
}

PLATFORM_REGISTER_CLASS(SettingsHelpTipsTableViewCell)
