/*
 * Fills a subcategory-list row with its name and number range through the shared range setter.
 */
#include "ClassSubCategoryTableViewCell.h"

#include "Platform/ClassRegistry.h"

PLATFORM_REGISTER_CLASS(ClassSubCategoryTableViewCell)

void ClassSubCategoryTableViewCell::setSubCategory(const SubCategory& subCategory) {
    setNameAndRange(subCategory.name(), subCategory.rangeStart(), subCategory.rangeEnd());
}
