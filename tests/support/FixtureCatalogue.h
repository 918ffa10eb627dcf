#pragma once

#include "Platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <sqlite3.h>
#include <stdexcept>

namespace testsupport {

// A small catalogue made from SQL, put where the application reads its catalogue, for
// cases the real one does not have.
inline void writeFixtureCatalogue(const char* sql) {
    const QString path =
        QDir(platform::Folders::documentsDirectory()).filePath(QStringLiteral("core_eng.sqlite"));
    QFile::remove(path);
    sqlite3* database = nullptr;
    const bool opened = sqlite3_open(path.toUtf8().constData(), &database) == SQLITE_OK;
    const bool written =
        opened && sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(database);
    if (!written)
        throw std::runtime_error("the fixture catalogue could not be written");
}

// The catalogue's three tables, empty.
inline constexpr const char* kCatalogueTables = R"sql(
CREATE TABLE IngredientCategory (IngredientCategoryId INTEGER PRIMARY KEY, Name TEXT,
  RangeStart INTEGER, RangeEnd INTEGER, HasSubCategories INTEGER, DisplayOrder INTEGER);
CREATE TABLE IngredientSubCategory (IngredientSubCategoryId INTEGER PRIMARY KEY, Name TEXT,
  RangeStart INTEGER, RangeEnd INTEGER, IngredientCategoryId INTEGER, DisplayOrder INTEGER);
CREATE TABLE Ingredient (IngredientId INTEGER PRIMARY KEY, Number TEXT, Name TEXT,
  IngredientCategoryId INTEGER, IngredientSubCategoryId INTEGER, HalalStatusId INTEGER);
)sql";

} // namespace testsupport
