/*
 * Fills a category-list row with its name and number range through the shared range setter.
 */
#include "ClassCategoryTableViewCell.h"

#include "Platform/ClassRegistry.h"

PLATFORM_REGISTER_CLASS(ClassCategoryTableViewCell)

void ClassCategoryTableViewCell::setCategory(const Category& category) {
    setNameAndRange(category.name(), category.rangeStart(), category.rangeEnd());
}
