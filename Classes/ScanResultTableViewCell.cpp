#include "ScanResultTableViewCell.h"

#include "IngredientHelper.h"

#include "Platform/ClassRegistry.h"
#include "Platform/ImageView.h"
#include "Platform/Label.h"

PLATFORM_REGISTER_CLASS(ScanResultTableViewCell)

ScanResultTableViewCell::ScanResultTableViewCell() {
    outlet("numberLabel", numberLabel_);
    outlet("nameLabel", nameLabel_);
    outlet("halalStatusImage", halalStatusImage_);
}

void ScanResultTableViewCell::setCell(const Ingredient& ingredient) {
    numberLabel_->setText(QStringLiteral("E %1").arg(ingredient.number()));
    nameLabel_->setText(ingredient.name());
    halalStatusImage_->setImageNamed(
        QStringLiteral("Block%1.png")
            .arg(IngredientHelper::getStringOfHalalStatus(ingredient.halalStatus())));
}
