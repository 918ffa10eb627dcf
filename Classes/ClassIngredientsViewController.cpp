#include "ClassIngredientsViewController.h"

#include "CellLoader.h"
#include "ClassIngredientTableViewCell.h"
#include "IngredientDataController.h"
#include "IngredientViewController.h"
#include "Platform/TableView.h"

ClassIngredientsViewController::ClassIngredientsViewController(const QString& nibName)
    : BrowseListViewController(nibName) {}

void ClassIngredientsViewController::viewDidLoad() {
    BrowseListViewController::viewDidLoad();
    setTableStyle();
    reload();
}

void ClassIngredientsViewController::reload() {
    IngredientDataController dataController;
    // The subcategory decides when it is set; the category is then not read.
    QString title;
    if (subCategoryId_) {
        tableData_ = dataController.loadIngredientsBySubCategory(subCategoryId_);
        title = subCategoryName_;
    } else {
        tableData_ = dataController.loadIngredientsByCategory(categoryId_);
        title = categoryName_;
    }
    setTitle(title);
    tableView()->reloadData();
}

QString ClassIngredientsViewController::headerTitle() const {
    return QStringLiteral("Select Ingredient");
}

int ClassIngredientsViewController::numberOfRowsInSection(platform::TableView*, int) {
    return static_cast<int>(tableData_.size());
}

platform::TableViewCell*
ClassIngredientsViewController::cellForRowAtIndexPath(platform::TableView* tableView,
                                                      const platform::IndexPath& indexPath) {
    auto* cell = CellLoader::reusableCell<ClassIngredientTableViewCell>(tableView, cellIdentifier);
    cell->setCell(tableData_.at(indexPath.row));
    return cell;
}

void ClassIngredientsViewController::didSelectRowAtIndexPath(platform::TableView*,
                                                             const platform::IndexPath& indexPath) {
    auto next = std::make_unique<IngredientViewController>(QStringLiteral("IngredientView"));
    next->setIngredientId(tableData_.at(indexPath.row).id());
    pushNextScreen(std::move(next));
}
