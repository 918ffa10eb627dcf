#pragma once

#include "BrowseListViewController.h"
#include "SubCategory.h"

#include <optional>
#include <vector>

// The subcategories of one category, titled with the category's name. A subcategory
// opens its additives.
class ClassSubCategoryViewController : public BrowseListViewController {
public:
    static inline const QString cellIdentifier = QStringLiteral("ClassSubCategoryTableViewCell");

    explicit ClassSubCategoryViewController(const QString& nibName = {});

    const std::vector<SubCategory>& tableData() const { return tableData_; }
    void setTableData(std::vector<SubCategory> tableData) { tableData_ = std::move(tableData); }
    std::optional<int> categoryId() const { return categoryId_; }
    void setCategoryId(std::optional<int> categoryId) { categoryId_ = categoryId; }
    const QString& categoryName() const { return categoryName_; }
    void setCategoryName(const QString& categoryName) { categoryName_ = categoryName; }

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
    std::vector<SubCategory> tableData_;
    std::optional<int> categoryId_;
    QString categoryName_;
};
