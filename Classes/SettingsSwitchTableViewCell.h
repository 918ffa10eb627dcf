#pragma once

#include "Platform/TableViewCell.h"

#include <QString>

namespace platform {
class Switch;
}

// A settings row whose switch stands for one stored flag. The switch keeps nothing of its
// own: it shows the stored flag whenever its row is drawn and stores every flip at once.
class SettingsSwitchTableViewCell : public platform::TableViewCell {
    Q_OBJECT

public:
    void loadValue();

protected:
    // The flag's reader and writer in the settings.
    struct Setting {
        bool (*read)();
        void (*write)(bool on);
    };

    // The switch is the outlet `switchName` of the row's interface file.
    SettingsSwitchTableViewCell(const QString& switchName, Setting setting);

    platform::Switch* settingSwitch() const { return settingSwitch_; }
    // What the switch's action does: stores whether the switch is on.
    void storeValue();

private:
    Setting setting_;
    platform::Switch* settingSwitch_ = nullptr;
};
