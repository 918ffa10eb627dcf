#pragma once

#include "BrowseListViewController.h"
#include "Ingredient.h"

#include <optional>
#include <vector>

// The additives of a subcategory, or of a whole category that has no subcategories,
// titled with the group's name. An additive opens its detail screen.
class ClassIngredientsViewController : public BrowseListViewController {
public:
    static inline const QString cellIdentifier = QStringLiteral("ClassIngredientTableViewCell");

    explicit ClassIngredientsViewController(const QString& nibName = {});

    const std::vector<Ingredient>& tableData() const { return tableData_; }
    void setTableData(std::vector<Ingredient> tableData) { tableData_ = std::move(tableData); }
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

    int numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* cellForRowAtIndexPath(platform::TableView* tableView,
                                                   const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView* tableView,
                                 const platform::IndexPath& indexPath) override;

protected:
    QString headerTitle() const override;

private:
    std::vector<Ingredient> tableData_;
    std::optional<int> categoryId_;
    QString categoryName_;
    std::optional<int> subCategoryId_;
    QString subCategoryName_;
};
