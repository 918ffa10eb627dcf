/*
 * Builds an additive from raw row values, decoding text as UTF-8; the two-argument form leaves the
 * name null, the status Unknown and both category ids empty.
 */
#include "Ingredient.h"

Ingredient::Ingredient(int id, const char* number, const char* name, HalalStatus halalStatus,
                       int categoryId, int subCategoryId) {
    setId(id);
    setNumber(QString::fromUtf8(number));
    setName(QString::fromUtf8(name));
    setHalalStatus(halalStatus);
    setCategoryId(categoryId);
    setSubCategoryId(subCategoryId);
}

Ingredient::Ingredient(int id, const char* number) {
    setId(id);
    setNumber(QString::fromUtf8(number));
}
