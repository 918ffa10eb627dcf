/*
 * Builds a category from raw row values: the name as UTF-8, any nonzero flag as true.
 */
#include "Category.h"

Category::Category(int id, const char* name, int rangeStart, int rangeEnd, int hasSubCategories) {
    setId(id);
    setName(QString::fromUtf8(name));
    setRangeStart(rangeStart);
    setRangeEnd(rangeEnd);
    setHasSubCategories(hasSubCategories != 0);
}
