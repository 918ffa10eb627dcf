#include "ClassSubCategoryViewController.h"

#include "CellLoader.h"
#include "ClassIngredientsViewController.h"
#include "ClassSubCategoryTableViewCell.h"
#include "Platform/TableView.h"
#include "SubCategoryDataController.h"

ClassSubCategoryViewController::ClassSubCategoryViewController(const QString& nibName)
    : BrowseListViewController(nibName) {}

void ClassSubCategoryViewController::viewDidLoad() {
    BrowseListViewController::viewDidLoad();
    setTableStyle();
    reload();
}

void ClassSubCategoryViewController::reload() {
    SubCategoryDataController dataController;
    setTitle(categoryName_);
    tableData_ = dataController.loadSubCategoriesByCategory(categoryId_);
    tableView()->reloadData();
}

QString ClassSubCategoryViewController::headerTitle() const {
    return QStringLiteral("Select a Subcategory");
}

int ClassSubCategoryViewController::numberOfRowsInSection(platform::TableView*, int) {
    return static_cast<int>(tableData_.size());
}

platform::TableViewCell*
ClassSubCategoryViewController::cellForRowAtIndexPath(platform::TableView* tableView,
                                                      const platform::IndexPath& indexPath) {
    auto* cell = CellLoader::reusableCell<ClassSubCategoryTableViewCell>(tableView, cellIdentifier);
    cell->setSubCategory(tableData_.at(indexPath.row));
    cell->setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
    return cell;
}

void ClassSubCategoryViewController::didSelectRowAtIndexPath(platform::TableView*,
                                                             const platform::IndexPath& indexPath) {
    const SubCategory& subCategory = tableData_.at(indexPath.row);
    auto next =
        std::make_unique<ClassIngredientsViewController>(QStringLiteral("ClassIngredientsView"));
    next->setSubCategoryId(subCategory.id());
    next->setSubCategoryName(subCategory.name());
    pushNextScreen(std::move(next));
}
