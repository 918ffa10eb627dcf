#pragma once

#include "Category.h"

#include <vector>

// Reads the catalogue's IngredientCategory table; one object serves one load.
class CategoryDataController {
public:
    std::vector<Category> loadAllCategories();
};
