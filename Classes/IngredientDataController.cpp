/*
 * Builds SQL for the catalogue's Ingredient table and runs it through CatalogueQuery::load, which
 * turns each row into an Ingredient with makeIngredient and can set loadFailed_. Queries selecting
 * the six columns of kFullColumns give full ingredients, the two-column query of
 * loadAllIngredients short ones; the values the loaders filter on are bound as parameters rather
 * than pasted into the SQL.
 */
#include "IngredientDataController.h"

namespace {

// The column order fixes makeIngredient's indices (0 id, 1 number, 2 name, 3 category, 4
// subcategory, 5 status); the trailing space lets a WHERE clause follow directly.
const QString kFullColumns = QStringLiteral(
    "SELECT IngredientId, Number, Name, IngredientCategoryId, IngredientSubCategoryId, "
    "HalalStatusId FROM Ingredient ");
const QString kGroupOrder =
    QStringLiteral(" ORDER BY IngredientCategoryId, IngredientSubCategoryId, Number");

// An absent id is bound as a null QVariant.
QVariant boundId(std::optional<int> id) {
    return id ? QVariant(*id) : QVariant();
}

Ingredient makeIngredient(sqlite3_stmt* row) {
    using CatalogueQuery::text;
    const int id = sqlite3_column_int(row, 0);
    // Two columns or fewer mean the short form of id and number.
    if (sqlite3_column_count(row) <= 2)
        return Ingredient(id, text(row, 1));
    return Ingredient(id, text(row, 1), text(row, 2),
                      IngredientDataController::translateHalalStatus(sqlite3_column_int(row, 5)),
                      sqlite3_column_int(row, 3), sqlite3_column_int(row, 4));
}

} // namespace

HalalStatus IngredientDataController::translateHalalStatus(int storedStatus) {
    const auto status = static_cast<HalalStatus>(storedStatus);
    // Only the three named statuses pass through; any other stored code, Unknown included, ends as
    // Unknown.
    switch (status) {
    case HalalStatus::Halal:
    case HalalStatus::Haram:
    case HalalStatus::Mushbooh:
        return status;
    case HalalStatus::Unknown:
        break;
    }
    return HalalStatus::Unknown;
}

std::vector<Ingredient>
IngredientDataController::loadIngredientsBySQL(const QString& sql,
                                               const CatalogueQuery::Bindings& bindings) {
    // loadFailed_ is passed by address so the load can record a failure, read afterwards through
    // loadFailed().
    return CatalogueQuery::load(sql, bindings, CATALOGUE_CALLER, &makeIngredient, &loadFailed_);
}

std::vector<Ingredient> IngredientDataController::loadAllIngredients() {
    return loadIngredientsBySQL(
        QStringLiteral("SELECT IngredientId, Number FROM Ingredient ORDER BY Number"));
}

std::vector<Ingredient>
IngredientDataController::loadIngredientsByNumbers(const QStringList& numbers) {
    // No query runs for an empty list, so loadFailed_ keeps its previous value.
    if (numbers.isEmpty())
        return {};
    // The found numbers hold each catalogue number at most once, so the parameter count
    // stays far below the database's limit.
    QStringList placeholders;
    CatalogueQuery::Bindings bindings;
    for (const QString& number : numbers) {
        // One placeholder per number, bound in order: two numbers make "WHERE Number IN (?, ?)
        // ORDER BY Number".
        placeholders << QStringLiteral("?");
        bindings.emplace_back(number);
    }
    return loadIngredientsBySQL(kFullColumns + QStringLiteral("WHERE Number IN (") +
                                    placeholders.join(QStringLiteral(", ")) +
                                    QStringLiteral(") ORDER BY Number"),
                                bindings);
}

std::vector<Ingredient> IngredientDataController::loadIngredientsByNumber(const QString& number) {
    // ?1 appears twice but is bound once; the LIKE matches numbers beginning with it, so "47"
    // finds 471 and 472, and the length test stops a number with no characters from matching every
    // row.
    return loadIngredientsBySQL(
        kFullColumns + QStringLiteral("WHERE Number LIKE ?1 || '%' AND length(?1) > 0") +
            kGroupOrder,
        {number});
}

std::vector<Ingredient>
IngredientDataController::loadIngredientsBySubCategory(std::optional<int> subCategoryId) {
    return loadIngredientsBySQL(kFullColumns + QStringLiteral("WHERE IngredientSubCategoryId = ?") +
                                    kGroupOrder,
                                {boundId(subCategoryId)});
}

std::vector<Ingredient>
IngredientDataController::loadIngredientsByCategory(std::optional<int> categoryId) {
    return loadIngredientsBySQL(kFullColumns + QStringLiteral("WHERE IngredientCategoryId = ?") +
                                    kGroupOrder,
                                {boundId(categoryId)});
}

std::vector<Ingredient>
IngredientDataController::loadIngredientById(std::optional<int> ingredientId) {
    return loadIngredientsBySQL(kFullColumns + QStringLiteral("WHERE IngredientId = ?"),
                                {boundId(ingredientId)});
}
