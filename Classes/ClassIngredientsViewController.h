/*
 * Declares the browse tab's additive list with two pairs of inputs: an optional id and a display
 * name, one pair for a category and one for a subcategory. Callers set one pair before pushing the
 * screen. Reload reads the subcategory pair when its id is present and the category pair
 * otherwise.
 */
#pragma once

#include "BrowseList.h"
#include "ClassIngredientTableViewCell.h"
#include "Ingredient.h"

#include <optional>

// The additives of a subcategory, or of a whole category that has no subcategories,
// titled with the group's name. An additive opens its detail screen.
class ClassIngredientsViewController : public BrowseList<Ingredient, ClassIngredientTableViewCell> {
public:
    static inline const QString cellIdentifier = QStringLiteral("ClassIngredientTableViewCell");

    explicit ClassIngredientsViewController(const QString& nibName = {});

    std::optional<int> categoryId() const { return categoryId_; }
    void setCategoryId(std::optional<int> categoryId) { categoryId_ = categoryId; }
    const QString& categoryName() const { return categoryName_; }
    void setCategoryName(const QString& categoryName) { categoryName_ = categoryName; }
    std::optional<int> subCategoryId() const { return subCategoryId_; }
    void setSubCategoryId(std::optional<int> subCategoryId) { subCategoryId_ = subCategoryId; }
    const QString& subCategoryName() const { return subCategoryName_; }
    void setSubCategoryName(const QString& subCategoryName) { subCategoryName_ = subCategoryName; }

    void viewDidLoad() override;
    void reload() override;

protected:
    QString headerTitle() const override;
    void fillCell(ClassIngredientTableViewCell* cell, const Ingredient& ingredient) override;
    std::unique_ptr<platform::ViewController> nextScreen(const Ingredient& ingredient) override;

private:
    std::optional<int> categoryId_;
    QString categoryName_;
    // Tested for presence, not value: a subcategory id of 0 still selects the subcategory branch.
    std::optional<int> subCategoryId_;
    QString subCategoryName_;
};
