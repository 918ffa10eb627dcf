#pragma once

#include "Platform/TableViewCell.h"

namespace platform {
class Switch;
}

// The "Show crop screen" row: a switch that says whether a new photo goes to the crop screen first.
// The switch keeps nothing of its own: it shows the stored setting whenever its row is
// drawn and stores every flip at once.
class SettingsScanCropTableViewCell : public platform::TableViewCell {
    Q_OBJECT

public:
    SettingsScanCropTableViewCell();

    platform::Switch* cropSwitch() const { return cropSwitch_; }

    void loadValue();

public slots:
    void cropSwitchValueChanged();

private:
    platform::Switch* cropSwitch_ = nullptr;
};
