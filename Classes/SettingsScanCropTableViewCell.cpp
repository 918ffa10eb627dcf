#include "SettingsScanCropTableViewCell.h"

#include "SettingsController.h"

#include "Platform/ClassRegistry.h"
#include "Platform/Switch.h"

SettingsScanCropTableViewCell::SettingsScanCropTableViewCell() {
    outlet("cropSwitch", cropSwitch_);
}

void SettingsScanCropTableViewCell::cropSwitchValueChanged() {
    SettingsController::setCropAfterScan(cropSwitch_->isOn());
}

void SettingsScanCropTableViewCell::loadValue() {
    cropSwitch_->setOn(SettingsController::getCropAfterScan(), false);
}

PLATFORM_REGISTER_CLASS(SettingsScanCropTableViewCell)
