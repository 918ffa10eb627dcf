/*
 * Lists the additives of one subcategory or category through a fresh IngredientDataController on
 * each reload. It titles the screen with that group's name and opens an additive's detail screen
 * by its id.
 */
#include "ClassIngredientsViewController.h"

#include "CatalogueFailureAlert.h"
#include "IngredientDataController.h"
#include "IngredientViewController.h"
#include "Platform/TableView.h"

ClassIngredientsViewController::ClassIngredientsViewController(const QString& nibName)
    : BrowseList(nibName, cellIdentifier) {}

void ClassIngredientsViewController::viewDidLoad() {
    BrowseList::viewDidLoad();
    setTableStyle();
    reload();
}

void ClassIngredientsViewController::reload() {
    IngredientDataController dataController;
    // The subcategory decides when it is set; the category is then not read.
    QString title;
    // The subcategory screen sets only the subcategory inputs and the category screen only the
    // category ones, so each caller lands in its own branch.
    if (subCategoryId_) {
        setTableData(dataController.loadIngredientsBySubCategory(subCategoryId_));
        title = subCategoryName_;
    } else {
        setTableData(dataController.loadIngredientsByCategory(categoryId_));
        title = categoryName_;
    }
    setTitle(title);
    tableView()->reloadData();
    // Checked after the table reloads, so the emptied list is already on screen when the alert
    // appears.
    CatalogueFailureAlert::showIf(dataController.loadFailed());
}

QString ClassIngredientsViewController::headerTitle() const {
    return QStringLiteral("Select Ingredient");
}

void ClassIngredientsViewController::fillCell(ClassIngredientTableViewCell* cell,
                                              const Ingredient& ingredient) {
    cell->setCell(ingredient);
}

std::unique_ptr<platform::ViewController>
ClassIngredientsViewController::nextScreen(const Ingredient& ingredient) {
    return IngredientViewController::forIngredientId(ingredient.id());
}
