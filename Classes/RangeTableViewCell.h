#pragma once

#include "Platform/TableViewCell.h"

#include <optional>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// A row for a group of additives, category or subcategory: its name over its number
// range, "E100 - E199".
class RangeTableViewCell : public platform::TableViewCell {
public:
    RangeTableViewCell();

    static QString rangeText(std::optional<int> rangeStart, std::optional<int> rangeEnd);

    platform::Label* nameLabel() const { return nameLabel_; }
    platform::Label* rangeLabel() const { return rangeLabel_; }
    platform::ImageView* image() const { return image_; }

protected:
    void setNameAndRange(const QString& name, std::optional<int> rangeStart,
                         std::optional<int> rangeEnd);

private:
    platform::Label* nameLabel_ = nullptr;
    platform::Label* rangeLabel_ = nullptr;
    platform::ImageView* image_ = nullptr;
};
