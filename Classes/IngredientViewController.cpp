/*
 * Shows one additive looked up by id: forIngredientId makes the screen and sets the id,
 * viewDidLoad triggers reload, which queries the catalogue and then has reloadForm fill the title,
 * labels and picture from the loaded additive or from blank and Unknown defaults.
 */
#include "IngredientViewController.h"

#include "CatalogueFailureAlert.h"
#include "IngredientDataController.h"
#include "IngredientHelper.h"
#include "Platform/ImageView.h"
#include "Platform/Label.h"

IngredientViewController::IngredientViewController(const QString& nibName)
    : ViewController(nibName) {
    outlet("numberLabel", numberLabel_);
    outlet("nameLabel", nameLabel_);
    outlet("halalStatusLabel", halalStatusLabel_);
    outlet("halalStatusImage", halalStatusImage_);
}

std::unique_ptr<IngredientViewController>
IngredientViewController::forIngredientId(std::optional<int> ingredientId) {
    auto screen = std::make_unique<IngredientViewController>(QStringLiteral("IngredientView"));
    screen->setIngredientId(ingredientId);
    return screen;
}

void IngredientViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    reload();
}

void IngredientViewController::reload() {
    IngredientDataController dataController;
    // Cleared first so a missing id, an unknown id or a failed load never leaves an earlier
    // additive on screen.
    ingredient_.reset();
    if (ingredientId_) {
        const std::vector<Ingredient> found = dataController.loadIngredientById(ingredientId_);
        if (!found.empty())
            ingredient_ = found.front();
        // The failure flag is passed on whether or not a row was found.
        CatalogueFailureAlert::showIf(dataController.loadFailed());
    }
    reloadForm();
}

void IngredientViewController::reloadForm() {
    // With no additive loaded (an id the catalogue does not know) the title, the number
    // and the name stay empty rather than show a bare "E", and the status reads Unknown.
    const QString numberText =
        ingredient_ ? QStringLiteral("E ") + ingredient_->number() : QString();
    const QString name = ingredient_ ? ingredient_->name() : QString();
    const IngredientHelper::HalalStatusDisplay& status = IngredientHelper::displayOfHalalStatus(
        ingredient_ ? ingredient_->halalStatus() : HalalStatus::Unknown);

    // Example: number 471 gives "E 471" as both the title and the number label.
    setTitle(numberText);
    numberLabel_->setText(numberText);
    nameLabel_->setText(name + QStringLiteral(" \n \r"));
    halalStatusLabel_->setText(status.detailText);
    halalStatusImage_->setImageNamed(status.picture);
}
