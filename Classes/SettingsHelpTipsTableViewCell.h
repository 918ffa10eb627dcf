#pragma once

#include "Platform/TableViewCell.h"

namespace platform {
class Switch;
}

// The "Show tips" row: a switch that says whether tips are shown.
// The switch keeps nothing of its own: it shows the stored setting whenever its row is
// drawn and stores every flip at once.
class SettingsHelpTipsTableViewCell : public platform::TableViewCell {
    Q_OBJECT

public:
    SettingsHelpTipsTableViewCell();

    platform::Switch* tipSwitch() const { return tipSwitch_; }

    void loadValue();

public slots:
    void tipSwitchValueChanged();

private:
    platform::Switch* tipSwitch_ = nullptr;
};
