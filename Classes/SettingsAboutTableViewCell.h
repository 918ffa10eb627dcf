#pragma once

#include "Platform/TableViewCell.h"

namespace platform {
class Label;
}

// One row of the about screen: a name and its value. Rows that lead somewhere else
// ("Website", "Feedback") look like links: a disclosure indicator instead of a value.
class SettingsAboutTableViewCell : public platform::TableViewCell {
    Q_OBJECT

public:
    SettingsAboutTableViewCell();

    void setNameValue(const QString& name, const QString& value);

    platform::Label* nameLabel() const { return nameLabel_; }
    platform::Label* valueLabel() const { return valueLabel_; }

private:
    platform::Label* nameLabel_ = nullptr;
    platform::Label* valueLabel_ = nullptr;
};
