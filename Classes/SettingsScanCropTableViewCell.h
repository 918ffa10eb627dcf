#pragma once

#include "SettingsSwitchTableViewCell.h"

// The "Show crop screen" row: a switch that says whether a new photo goes to the crop screen first.
class SettingsScanCropTableViewCell : public SettingsSwitchTableViewCell {
    Q_OBJECT

public:
    SettingsScanCropTableViewCell();

    platform::Switch* cropSwitch() const { return settingSwitch(); }

public slots:
    void cropSwitchValueChanged() { storeValue(); }
};
