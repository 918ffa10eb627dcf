/*
 * Runs the category list. On first load it shows a tip and its title, then reads every category
 * through a fresh CategoryDataController. The chosen category pushes either a subcategory list or
 * an additive list.
 */
#include "ClassCategoryViewController.h"

#include "CatalogueFailureAlert.h"
#include "CategoryDataController.h"
#include "ClassIngredientsViewController.h"
#include "ClassSubCategoryViewController.h"
#include "Platform/ClassRegistry.h"
#include "Platform/NavigationItem.h"
#include "Platform/TableView.h"
#include "TipsController.h"

PLATFORM_REGISTER_CLASS(ClassCategoryViewController)

namespace {

// Both next screens take the category the same way: its id, then its name.
template <class Screen>
std::unique_ptr<Screen> listOfCategory(const QString& nibName, const Category& category) {
    auto screen = std::make_unique<Screen>(nibName);
    // Only the category inputs are set, so an additive list built here leaves its subcategory id
    // empty and reads by category.
    screen->setCategoryId(category.id());
    screen->setCategoryName(category.name());
    return screen;
}

} // namespace

ClassCategoryViewController::ClassCategoryViewController(const QString& nibName)
    : BrowseList(nibName, cellIdentifier) {}

void ClassCategoryViewController::viewDidLoad() {
    BrowseList::viewDidLoad();
    TipsController::showTip(QStringLiteral("Select Category"),
                            QStringLiteral("Ingredients are categorised by their E-numbers.\nYou "
                                           "can browse through E-numbers on this page by "
                                           "selecting a Category."));
    setTableStyle();
    navigationItem()->setTitle(QStringLiteral("Select Category"));
    reload();
}

void ClassCategoryViewController::reload() {
    CategoryDataController dataController;
    // A failed load yields an empty list, so the table clears before the alert explains why.
    setTableData(dataController.loadAllCategories());
    tableView()->reloadData();
    CatalogueFailureAlert::showIf(dataController.loadFailed());
}

QString ClassCategoryViewController::headerTitle() const {
    return QStringLiteral("Select a Category");
}

void ClassCategoryViewController::fillCell(ClassCategoryTableViewCell* cell,
                                           const Category& category) {
    cell->setCategory(category);
    // Every category row gets a disclosure arrow, since each one opens another list.
    cell->setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
}

std::unique_ptr<platform::ViewController>
ClassCategoryViewController::nextScreen(const Category& category) {
    // hasSubCategories picks the next screen: true opens the subcategory list, and false goes
    // straight to the category's additives.
    if (category.hasSubCategories())
        return listOfCategory<ClassSubCategoryViewController>(
            QStringLiteral("ClassSubCategoryView"), category);
    return listOfCategory<ClassIngredientsViewController>(QStringLiteral("ClassIngredientsView"),
                                                          category);
}
