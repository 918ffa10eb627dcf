/*
 * Inspects a catalogue file without writing to it. The file is opened read-only through SQLite,
 * the quick integrity check runs, and each loader's SELECT is prepared to prove its tables and
 * columns exist. Finally user_version is read. Each step reports its problem phrased to follow the
 * file's name, and the first problem found is the one kept. Connections close themselves through
 * the Closer deleter on every return path.
 */
#include "CatalogueFile.h"

#include <QFileInfo>
#include <memory>
#include <sqlite3.h>

namespace {

// Every column that a loader reads, in each table.
constexpr const char* kTableReads[] = {
    "SELECT IngredientId, Number, Name, IngredientCategoryId, IngredientSubCategoryId, "
    "HalalStatusId FROM Ingredient",
    "SELECT IngredientCategoryId, Name, RangeStart, RangeEnd, HasSubCategories, DisplayOrder "
    "FROM IngredientCategory",
    "SELECT IngredientSubCategoryId, Name, RangeStart, RangeEnd, IngredientCategoryId, "
    "DisplayOrder FROM IngredientSubCategory",
};

// Lets unique_ptr close a connection with sqlite3_close whenever it leaves scope.
struct Closer {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

Connection openReadOnly(const QString& path, QString* problem) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(QFile::encodeName(path).constData(), &database,
                                       SQLITE_OPEN_READONLY, nullptr);
    Connection connection(database);
    // sqlite3_open_v2 can hand back a handle even on failure, so its message is read from that
    // handle before reset closes it.
    if (status != SQLITE_OK) {
        *problem = QStringLiteral("cannot be opened (%1)")
                       .arg(QString::fromUtf8(sqlite3_errmsg(database)));
        connection.reset();
    }
    return connection;
}

// The first column of the statement's first row, as text; false when it cannot be run.
bool firstValue(sqlite3* database, const char* sql, QString* value) {
    sqlite3_stmt* statement = nullptr;
    bool ran = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK;
    if (ran) {
        const int status = sqlite3_step(statement);
        // SQLITE_DONE with no row still counts as run and leaves value untouched.
        ran = status == SQLITE_ROW || status == SQLITE_DONE;
        if (status == SQLITE_ROW)
            *value =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    return ran;
}

QString sqliteMessage(sqlite3* database) {
    return QString::fromUtf8(sqlite3_errmsg(database));
}

QString structureProblem(sqlite3* database) {
    QString verdict;
    // quick_check(1) stops at the first error, whose text becomes the reason; a sound file answers
    // "ok".
    if (!firstValue(database, "PRAGMA quick_check(1)", &verdict))
        return QStringLiteral("is not a sound database (%1)").arg(sqliteMessage(database));
    if (verdict != QLatin1String("ok"))
        return QStringLiteral("is damaged (%1)").arg(verdict.simplified());
    for (const char* read : kTableReads) {
        sqlite3_stmt* statement = nullptr;
        const bool prepared =
            sqlite3_prepare_v2(database, read, -1, &statement, nullptr) == SQLITE_OK;
        // Preparing is enough: SQLite refuses to prepare a statement that names an absent table or
        // column, and nothing is executed.
        sqlite3_finalize(statement);
        if (!prepared)
            return QStringLiteral("lacks the catalogue's tables (%1)").arg(sqliteMessage(database));
    }
    return {};
}

int readVersion(sqlite3* database) {
    QString version;
    // user_version is 0 in a file where it was never set, the same as the unreadable case.
    return firstValue(database, "PRAGMA user_version", &version) ? version.toInt() : 0;
}

} // namespace

int CatalogueFile::versionAt(const QString& path) {
    QString problem;
    const Connection database = openReadOnly(path, &problem);
    return database ? readVersion(database.get()) : 0;
}

CatalogueFile CatalogueFile::inspect(const QString& path) {
    CatalogueFile file;
    const QFileInfo item(path);
    if (!item.exists()) {
        file.problem_ = QStringLiteral("is missing");
        file.missing_ = true;
        return file;
    }
    if (!item.isFile()) {
        file.problem_ = QStringLiteral("is not a file");
        return file;
    }
    const Connection database = openReadOnly(path, &file.problem_);
    if (!database)
        return file;
    // Structure and version are both recorded; isSound depends only on the problem text.
    file.problem_ = structureProblem(database.get());
    file.version_ = readVersion(database.get());
    return file;
}
