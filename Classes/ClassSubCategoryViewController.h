/*
 * Declares the subcategory list. Its category id and name must be set before the push, because
 * viewDidLoad reloads straight from them.
 */
#pragma once

#include "BrowseList.h"
#include "ClassSubCategoryTableViewCell.h"
#include "SubCategory.h"

#include <optional>

// The subcategories of one category, titled with the category's name. A subcategory
// opens its additives.
class ClassSubCategoryViewController
    : public BrowseList<SubCategory, ClassSubCategoryTableViewCell> {
public:
    static inline const QString cellIdentifier = QStringLiteral("ClassSubCategoryTableViewCell");

    explicit ClassSubCategoryViewController(const QString& nibName = {});

    std::optional<int> categoryId() const { return categoryId_; }
    void setCategoryId(std::optional<int> categoryId) { categoryId_ = categoryId; }
    const QString& categoryName() const { return categoryName_; }
    void setCategoryName(const QString& categoryName) { categoryName_ = categoryName; }

    void viewDidLoad() override;
    void reload() override;

protected:
    QString headerTitle() const override;
    void fillCell(ClassSubCategoryTableViewCell* cell, const SubCategory& subCategory) override;
    std::unique_ptr<platform::ViewController> nextScreen(const SubCategory& subCategory) override;

private:
    // Passed to the loader as given; the category list sets it from the chosen category's id.
    std::optional<int> categoryId_;
    // Used only as the screen title, set on each reload.
    QString categoryName_;
};
