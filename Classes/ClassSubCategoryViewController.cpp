/*
 * Lists one category's subcategories through a fresh SubCategoryDataController on each reload,
 * titled with the category's name. The chosen subcategory opens its additive list.
 */
#include "ClassSubCategoryViewController.h"

#include "CatalogueFailureAlert.h"
#include "ClassIngredientsViewController.h"
#include "Platform/TableView.h"
#include "SubCategoryDataController.h"

ClassSubCategoryViewController::ClassSubCategoryViewController(const QString& nibName)
    : BrowseList(nibName, cellIdentifier) {}

void ClassSubCategoryViewController::viewDidLoad() {
    BrowseList::viewDidLoad();
    setTableStyle();
    reload();
}

void ClassSubCategoryViewController::reload() {
    SubCategoryDataController dataController;
    // The title comes from the name the caller set, not from the loaded rows, so it shows even
    // when the load fails.
    setTitle(categoryName_);
    setTableData(dataController.loadSubCategoriesByCategory(categoryId_));
    tableView()->reloadData();
    CatalogueFailureAlert::showIf(dataController.loadFailed());
}

QString ClassSubCategoryViewController::headerTitle() const {
    return QStringLiteral("Select a Subcategory");
}

void ClassSubCategoryViewController::fillCell(ClassSubCategoryTableViewCell* cell,
                                              const SubCategory& subCategory) {
    cell->setSubCategory(subCategory);
    cell->setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
}

std::unique_ptr<platform::ViewController>
ClassSubCategoryViewController::nextScreen(const SubCategory& subCategory) {
    auto next =
        std::make_unique<ClassIngredientsViewController>(QStringLiteral("ClassIngredientsView"));
    // Only the subcategory pair is set, so the additive list takes its subcategory branch and
    // never reads a category id.
    next->setSubCategoryId(subCategory.id());
    next->setSubCategoryName(subCategory.name());
    return next;
}
