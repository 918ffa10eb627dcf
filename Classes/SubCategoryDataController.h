#pragma once

#include "SubCategory.h"

#include <optional>
#include <vector>

// Reads the catalogue's IngredientSubCategory table; one object serves one load.
class SubCategoryDataController {
public:
    std::vector<SubCategory> loadSubCategoriesByCategory(std::optional<int> categoryId);

    // Whether the last load could not read the catalogue: its empty answer is then no answer.
    bool loadFailed() const { return loadFailed_; }

private:
    bool loadFailed_ = false;
};
