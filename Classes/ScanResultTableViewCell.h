#pragma once

#include "Ingredient.h"

#include "Platform/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
} // namespace platform

// A row of the scan results: the additive's number, its name and its status picture.
class ScanResultTableViewCell : public platform::TableViewCell {
    Q_OBJECT

public:
    ScanResultTableViewCell();

    void setCell(const Ingredient& ingredient);

    platform::Label* numberLabel() const { return numberLabel_; }
    platform::Label* nameLabel() const { return nameLabel_; }
    platform::ImageView* halalStatusImage() const { return halalStatusImage_; }

private:
    platform::Label* numberLabel_ = nullptr;
    platform::Label* nameLabel_ = nullptr;
    platform::ImageView* halalStatusImage_ = nullptr;
};
