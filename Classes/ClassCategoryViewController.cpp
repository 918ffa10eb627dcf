#include "ClassCategoryViewController.h"

#include "CategoryDataController.h"
#include "CellLoader.h"
#include "ClassCategoryTableViewCell.h"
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
    screen->setCategoryId(category.id());
    screen->setCategoryName(category.name());
    return screen;
}

} // namespace

ClassCategoryViewController::ClassCategoryViewController(const QString& nibName)
    : BrowseListViewController(nibName) {}

void ClassCategoryViewController::viewDidLoad() {
    BrowseListViewController::viewDidLoad();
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
    tableData_ = dataController.loadAllCategories();
    tableView()->reloadData();
}

QString ClassCategoryViewController::headerTitle() const {
    return QStringLiteral("Select a Category");
}

int ClassCategoryViewController::numberOfRowsInSection(platform::TableView*, int) {
    return static_cast<int>(tableData_.size());
}

platform::TableViewCell*
ClassCategoryViewController::cellForRowAtIndexPath(platform::TableView* tableView,
                                                   const platform::IndexPath& indexPath) {
    auto* cell = CellLoader::reusableCell<ClassCategoryTableViewCell>(tableView, cellIdentifier);
    cell->setCategory(tableData_.at(indexPath.row));
    cell->setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
    return cell;
}

void ClassCategoryViewController::didSelectRowAtIndexPath(platform::TableView*,
                                                          const platform::IndexPath& indexPath) {
    const Category& category = tableData_.at(indexPath.row);
    if (category.hasSubCategories())
        pushNextScreen(listOfCategory<ClassSubCategoryViewController>(
            QStringLiteral("ClassSubCategoryView"), category));
    else
        pushNextScreen(listOfCategory<ClassIngredientsViewController>(
            QStringLiteral("ClassIngredientsView"), category));
}
