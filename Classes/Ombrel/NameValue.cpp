/*
 * Builds one name and value pair through its setters.
 */
#include "NameValue.h"

NameValue::NameValue(const QString& name, const QString& value) {
    setName(name);
    setValue(value);
}
