#include "SettingsAboutTableViewCell.h"

#include "Platform/ClassRegistry.h"
#include "Platform/Label.h"

SettingsAboutTableViewCell::SettingsAboutTableViewCell() {
    outlet("nameLabel", nameLabel_);
    outlet("valueLabel", valueLabel_);
}

void SettingsAboutTableViewCell::setNameValue(const QString& name, const QString& value) {
    nameLabel_->setText(name);
    // Both branches set the accessory and the value, so a reused cell keeps nothing of
    // the row it showed before.
    const bool isLink = name == QLatin1String("Website") || name == QLatin1String("Feedback");
    setAccessoryType(isLink ? platform::TableViewCellAccessoryType::DisclosureIndicator
                            : platform::TableViewCellAccessoryType::None);
    valueLabel_->setText(isLink ? QString() : value);
}

PLATFORM_REGISTER_CLASS(SettingsAboutTableViewCell)
