#pragma once

#include "Category.h"
#include "RangeTableViewCell.h"

// A row of the category list.
class ClassCategoryTableViewCell : public RangeTableViewCell {
public:
    void setCategory(const Category& category);
};
