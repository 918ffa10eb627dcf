#pragma once

#include "CatalogueQuery.h"
#include "Ingredient.h"

#include <QStringList>
#include <optional>
#include <vector>

// Reads additives from the catalogue's Ingredient table; one object serves one load.
class IngredientDataController {
public:
    // The stored status code as a status: any code that names none is Unknown.
    static HalalStatus translateHalalStatus(int storedStatus);

    // Rows of two columns make short forms, wider rows full forms.
    std::vector<Ingredient> loadIngredientsBySQL(const QString& sql,
                                                 const CatalogueQuery::Bindings& bindings = {});

    std::vector<Ingredient> loadAllIngredients();
    std::vector<Ingredient> loadIngredientsByNumbers(const QStringList& numbers);
    std::vector<Ingredient> loadIngredientsByNumber(const QString& number);
    std::vector<Ingredient> loadIngredientsBySubCategory(std::optional<int> subCategoryId);
    std::vector<Ingredient> loadIngredientsByCategory(std::optional<int> categoryId);
    std::vector<Ingredient> loadIngredientById(std::optional<int> ingredientId);

    // Whether the last load could not read the catalogue: its empty answer is then no answer.
    bool loadFailed() const { return loadFailed_; }

private:
    bool loadFailed_ = false;
};
