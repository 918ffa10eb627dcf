#pragma once

#include "BrowseListViewController.h"
#include "Category.h"

#include <vector>

// The root of the browse tab: every additive category with its number range. A category
// opens its subcategories, or its additives when it has no subcategories.
class ClassCategoryViewController : public BrowseListViewController {
public:
    static inline const QString cellIdentifier = QStringLiteral("ClassCategoryTableViewCell");

    explicit ClassCategoryViewController(const QString& nibName = {});

    const std::vector<Category>& tableData() const { return tableData_; }
    void setTableData(std::vector<Category> tableData) { tableData_ = std::move(tableData); }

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
    std::vector<Category> tableData_;
};
