/*
 * Binds the cropSwitch outlet to the stored crop-after-scan flag through its getter and setter,
 * and registers the class.
 */
#include "SettingsScanCropTableViewCell.h"

#include "SettingsController.h"

#include "Platform/ClassRegistry.h"

SettingsScanCropTableViewCell::SettingsScanCropTableViewCell()
    : SettingsSwitchTableViewCell(
          QStringLiteral("cropSwitch"),
          {&SettingsController::getCropAfterScan, &SettingsController::setCropAfterScan}) {}

PLATFORM_REGISTER_CLASS(SettingsScanCropTableViewCell)
