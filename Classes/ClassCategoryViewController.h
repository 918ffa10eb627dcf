#pragma once

#include "BrowseList.h"
#include "Category.h"
#include "ClassCategoryTableViewCell.h"

// The root of the browse tab: every additive category with its number range. A category
// opens its subcategories, or its additives when it has no subcategories.
class ClassCategoryViewController : public BrowseList<Category, ClassCategoryTableViewCell> {
public:
    static inline const QString cellIdentifier = QStringLiteral("ClassCategoryTableViewCell");

    explicit ClassCategoryViewController(const QString& nibName = {});

    void viewDidLoad() override;
    void reload() override;

protected:
    QString headerTitle() const override;
    void fillCell(ClassCategoryTableViewCell* cell, const Category& category) override;
    std::unique_ptr<platform::ViewController> nextScreen(const Category& category) override;
};
