#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <sqlite3.h>
#include <vector>

// The one way the data-access classes read the catalogue: open the file read-only,
// prepare one statement, bind its values, turn every row into a record, close.
// Values are always bound, never spliced into the statement's text; an absent number
// binds as NULL, which matches no row.
namespace CatalogueQuery {

using Bindings = std::vector<QVariant>;

// The catalogue file in the documents folder, worked out anew for every load.
QString databasePath();

// Who is loading, for the failure report when the catalogue cannot be opened.
struct Caller {
    const char* method;
    const char* file;
    int line;
};

// Runs the statement and hands each row to `readRow`. A catalogue that cannot be opened
// is a fatal error. A statement that cannot be prepared, or that fails after some rows,
// logs "error" and returns false.
bool run(const QString& sql, const Bindings& bindings, const Caller& caller,
         const std::function<void(sqlite3_stmt*)>& readRow);

// The records of every row; none when the query failed, even part-way: the rows read before
// a failure are not the whole answer. `failed`, when given, tells that case from no rows.
template <typename Record>
std::vector<Record> load(const QString& sql, const Bindings& bindings, const Caller& caller,
                         Record (*makeRecord)(sqlite3_stmt*), bool* failed = nullptr) {
    std::vector<Record> records;
    const bool read = run(sql, bindings, caller, [&](sqlite3_stmt* statement) {
        records.push_back(makeRecord(statement));
    });
    if (!read)
        records.clear();
    if (failed)
        *failed = !read;
    return records;
}

// A column's text, or an empty text for NULL.
inline const char* text(sqlite3_stmt* statement, int column) {
    const unsigned char* value = sqlite3_column_text(statement, column);
    return value ? reinterpret_cast<const char*>(value) : "";
}

} // namespace CatalogueQuery

#define CATALOGUE_CALLER                                                                           \
    CatalogueQuery::Caller {                                                                       \
        __PRETTY_FUNCTION__, __FILE__, __LINE__                                                    \
    }
