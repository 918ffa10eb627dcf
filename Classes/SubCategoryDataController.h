#pragma once

#include "SubCategory.h"

#include <optional>
#include <vector>

// Reads the catalogue's IngredientSubCategory table; one object serves one load.
class SubCategoryDataController {
public:
    std::vector<SubCategory> loadSubCategoriesByCategory(std::optional<int> categoryId);
};
