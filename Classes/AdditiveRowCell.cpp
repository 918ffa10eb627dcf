/*
 * Fills an additive row from one ingredient: its number, its name, and the picture
 * IngredientHelper names for its halal status.
 */
#include "AdditiveRowCell.h"

#include "IngredientHelper.h"
#include "Platform/ImageView.h"
#include "Platform/Label.h"

AdditiveRowCell::AdditiveRowCell() {
    outlet("numberLabel", numberLabel_);
    outlet("nameLabel", nameLabel_);
    outlet("halalStatusImage", halalStatusImage_);
}

void AdditiveRowCell::setCell(const Ingredient& ingredient) {
    // The stored number gets an "E " prefix, so "100" shows as "E 100".
    numberLabel_->setText(QStringLiteral("E ") + ingredient.number());
    nameLabel_->setText(ingredient.name());
    halalStatusImage_->setImageNamed(
        IngredientHelper::getImageNameOfHalalStatus(ingredient.halalStatus()));
}
