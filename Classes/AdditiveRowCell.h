#pragma once

#include "Ingredient.h"
#include "Platform/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
} // namespace platform

// An additive row, the same in every additive list: "E 100", the name as stored and the
// status picture. Each list has its own row class on top of this one.
class AdditiveRowCell : public platform::TableViewCell {
public:
    AdditiveRowCell();

    void setCell(const Ingredient& ingredient);

    platform::Label* numberLabel() const { return numberLabel_; }
    platform::Label* nameLabel() const { return nameLabel_; }
    platform::ImageView* halalStatusImage() const { return halalStatusImage_; }

private:
    platform::Label* numberLabel_ = nullptr;
    platform::Label* nameLabel_ = nullptr;
    platform::ImageView* halalStatusImage_ = nullptr;
};
