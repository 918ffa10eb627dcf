/*
 * Moves one flag between a switch and the settings: loadValue shows the stored value without
 * animating the switch, and storeValue writes the switch's state back through the writer.
 */
#include "SettingsSwitchTableViewCell.h"

#include "Platform/Switch.h"

SettingsSwitchTableViewCell::SettingsSwitchTableViewCell(const QString& switchName, Setting setting)
    : setting_(setting) {
    outlet(switchName, settingSwitch_);
}

void SettingsSwitchTableViewCell::loadValue() {
    settingSwitch_->setOn(setting_.read(), false);
}

void SettingsSwitchTableViewCell::storeValue() {
    setting_.write(settingSwitch_->isOn());
}
