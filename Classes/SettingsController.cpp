/*
 * Reads and writes three user settings in the platform's standard user defaults, each under its
 * own string key, and gives the catalogue's fixed file name. Each setter calls synchronize right
 * after its write, so the value is saved at once. The getters read straight from the store, so
 * nothing is cached here.
 */
#include "SettingsController.h"

#include "Platform/UserDefaults.h"

namespace {
const QString kTipsOn = QStringLiteral("tipsOn");
const QString kCropAfterScan = QStringLiteral("cropAfterScan");
const QString kStartupViewIndex = QStringLiteral("startupViewIndex");

platform::UserDefaults& store() {
    return platform::UserDefaults::standardUserDefaults();
}
} // namespace

void SettingsController::setTipsOn(bool on) {
    store().setBool(on, kTipsOn);
    store().synchronize();
}

bool SettingsController::getTipsOn() {
    return store().boolForKey(kTipsOn);
}

void SettingsController::setCropAfterScan(bool on) {
    store().setBool(on, kCropAfterScan);
    store().synchronize();
}

bool SettingsController::getCropAfterScan() {
    return store().boolForKey(kCropAfterScan);
}

void SettingsController::setStartupViewIndex(int index) {
    store().setInteger(index, kStartupViewIndex);
    store().synchronize();
}

int SettingsController::getStartupViewIndex() {
    return store().integerForKey(kStartupViewIndex);
}

QString SettingsController::getDbName() {
    return QStringLiteral("core_eng.sqlite");
}

bool SettingsController::isStored(Setting setting) {
    switch (setting) {
    case Setting::TipsOn:
        return store().hasValueForKey(kTipsOn);
    case Setting::CropAfterScan:
        return store().hasValueForKey(kCropAfterScan);
    case Setting::StartupViewIndex:
        return store().hasValueForKey(kStartupViewIndex);
    }
    // Reached only for a value outside the three enumerators, and it reads as never stored.
    return false;
}
