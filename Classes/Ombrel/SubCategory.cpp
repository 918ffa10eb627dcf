/*
 * Builds a subcategory from raw row values, decoding its name as UTF-8.
 */
#include "SubCategory.h"

SubCategory::SubCategory(int id, const char* name, int rangeStart, int rangeEnd, int categoryId) {
    setId(id);
    setName(QString::fromUtf8(name));
    setRangeStart(rangeStart);
    setRangeEnd(rangeEnd);
    setCategoryId(categoryId);
}
