#pragma once

#include "Category.h"

#include <vector>

// Reads the catalogue's IngredientCategory table; one object serves one load.
class CategoryDataController {
public:
    std::vector<Category> loadAllCategories();

    // Whether the last load could not read the catalogue: its empty answer is then no answer.
    bool loadFailed() const { return loadFailed_; }

private:
    bool loadFailed_ = false;
};
