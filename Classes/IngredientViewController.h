#pragma once

#include "Ingredient.h"
#include "Platform/ViewController.h"

#include <memory>
#include <optional>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// One additive: number, name, halal status text and picture. Every additive list opens
// it with nothing but the additive's id; the screen loads the additive itself.
class IngredientViewController : public platform::ViewController {
public:
    explicit IngredientViewController(const QString& nibName = {});

    // The screen every additive list opens for a selected row: made from its interface
    // file and given the additive's id, ready to push.
    static std::unique_ptr<IngredientViewController>
    forIngredientId(std::optional<int> ingredientId);

    std::optional<int> ingredientId() const { return ingredientId_; }
    void setIngredientId(std::optional<int> ingredientId) { ingredientId_ = ingredientId; }
    const std::optional<Ingredient>& ingredient() const { return ingredient_; }

    platform::Label* numberLabel() const { return numberLabel_; }
    platform::Label* nameLabel() const { return nameLabel_; }
    platform::Label* halalStatusLabel() const { return halalStatusLabel_; }
    platform::ImageView* halalStatusImage() const { return halalStatusImage_; }

    void viewDidLoad() override;
    void reload();
    void reloadForm();

private:
    std::optional<int> ingredientId_;
    std::optional<Ingredient> ingredient_;
    platform::Label* numberLabel_ = nullptr;
    platform::Label* nameLabel_ = nullptr;
    platform::Label* halalStatusLabel_ = nullptr;
    platform::ImageView* halalStatusImage_ = nullptr;
};
