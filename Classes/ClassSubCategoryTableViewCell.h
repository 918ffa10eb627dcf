#pragma once

#include "RangeTableViewCell.h"
#include "SubCategory.h"

// A row of the subcategory list.
class ClassSubCategoryTableViewCell : public RangeTableViewCell {
public:
    void setSubCategory(const SubCategory& subCategory);
};
