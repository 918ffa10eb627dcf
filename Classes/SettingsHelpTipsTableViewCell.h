#pragma once

#include "SettingsSwitchTableViewCell.h"

// The "Show tips" row: a switch that says whether tips are shown.
class SettingsHelpTipsTableViewCell : public SettingsSwitchTableViewCell {
    Q_OBJECT

public:
    SettingsHelpTipsTableViewCell();

    platform::Switch* tipSwitch() const { return settingSwitch(); }

public slots:
    void tipSwitchValueChanged() { storeValue(); }
};
