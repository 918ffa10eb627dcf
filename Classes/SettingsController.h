#pragma once

#include <QString>

// The three user settings that last from run to run, and the catalogue's file name.
// Every read and write goes to the store; every write is saved at once.
class SettingsController {
public:
    enum class Setting { TipsOn, CropAfterScan, StartupViewIndex };

    static void setTipsOn(bool on);
    static bool getTipsOn();
    static void setCropAfterScan(bool on);
    static bool getCropAfterScan();
    static void setStartupViewIndex(int index);
    static int getStartupViewIndex();
    static QString getDbName();

    // Whether the setting was ever stored: one that never was reads as off or 0.
    static bool isStored(Setting setting);
};
