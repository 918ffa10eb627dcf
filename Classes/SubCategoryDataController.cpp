/*
 * Loads the subcategories of one ingredient category from the catalogue, ordered by DisplayOrder.
 */
#include "SubCategoryDataController.h"

#include "CatalogueQuery.h"

namespace {
// The column indices follow the order of the SELECT list: id, name, range start, range end,
// category id.
SubCategory makeSubCategory(sqlite3_stmt* row) {
    return SubCategory(sqlite3_column_int(row, 0), CatalogueQuery::text(row, 1),
                       sqlite3_column_int(row, 2), sqlite3_column_int(row, 3),
                       sqlite3_column_int(row, 4));
}
} // namespace

std::vector<SubCategory>
SubCategoryDataController::loadSubCategoriesByCategory(std::optional<int> categoryId) {
    return CatalogueQuery::load(
        QStringLiteral("SELECT IngredientSubCategoryId, Name, RangeStart, RangeEnd, "
                       "IngredientCategoryId FROM IngredientSubCategory "
                       "WHERE IngredientCategoryId = ? ORDER BY DisplayOrder"),
        {categoryId ? QVariant(*categoryId) : QVariant()}, CATALOGUE_CALLER, &makeSubCategory,
        &loadFailed_);
}
