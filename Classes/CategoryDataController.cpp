/*
 * Loads every category in DisplayOrder, mapping each row's columns by position into a Category.
 */
#include "CategoryDataController.h"

#include "CatalogueQuery.h"

namespace {
Category makeCategory(sqlite3_stmt* row) {
    // Column indexes follow the SELECT: 0 is the id, 1 the name, 2 and 3 the range, and 4 the
    // subcategory flag.
    return Category(sqlite3_column_int(row, 0), CatalogueQuery::text(row, 1),
                    sqlite3_column_int(row, 2), sqlite3_column_int(row, 3),
                    sqlite3_column_int(row, 4));
}
} // namespace

std::vector<Category> CategoryDataController::loadAllCategories() {
    return CatalogueQuery::load(
        QStringLiteral("SELECT IngredientCategoryId, Name, RangeStart, RangeEnd, HasSubCategories "
                       "FROM IngredientCategory ORDER BY DisplayOrder"),
        {}, CATALOGUE_CALLER, &makeCategory, &loadFailed_);
}
