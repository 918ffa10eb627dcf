/*
 * Runs one read-only query against the documents-folder catalogue. It opens a fresh connection,
 * prepares the statement, binds values by position, hands each row to the caller's reader, then
 * finalizes and closes. Success means the rows were stepped through to SQLITE_DONE.
 */
#include "CatalogueQuery.h"

#include "Platform/FatalError.h"
#include "Platform/Folders.h"
#include "Platform/Log.h"
#include "SettingsController.h"

#include <QDir>

namespace CatalogueQuery {

QString databasePath() {
    return QDir(platform::Folders::documentsDirectory()).filePath(SettingsController::getDbName());
}

namespace {

// A null QVariant binds as NULL, an Int as an integer, and anything else as its string text.
// SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed when bind returns.
void bind(sqlite3_stmt* statement, int index, const QVariant& value) {
    if (value.isNull()) {
        sqlite3_bind_null(statement, index);
    } else if (value.typeId() == QMetaType::Int) {
        sqlite3_bind_int(statement, index, value.toInt());
    } else {
        const QByteArray utf8 = value.toString().toUtf8();
        sqlite3_bind_text(statement, index, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT);
    }
}

} // namespace

bool run(const QString& sql, const Bindings& bindings, const Caller& caller,
         const std::function<void(sqlite3_stmt*)>& readRow) {
    // Read-only: a missing catalogue is a failure to open, not a new empty database.
    const QByteArray path = databasePath().toUtf8();
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(path.constData(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(database));
        sqlite3_close(database);
        platform::FatalError::assertionFailure(
            caller.method, caller.file, caller.line,
            QStringLiteral("Failed to open database with message '%1'.").arg(message));
    }

    sqlite3_stmt* statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    bool completed = false;
    if (sqlite3_prepare_v2(database, utf8.constData(), -1, &statement, nullptr) == SQLITE_OK) {
        // SQLite parameters count from 1, so bindings[0] fills the first placeholder.
        for (int i = 0; i < static_cast<int>(bindings.size()); ++i)
            bind(statement, i + 1, bindings[static_cast<size_t>(i)]);
        int status = SQLITE_ROW;
        // Stepping stops at the first status that is not a row; only SQLITE_DONE means every row
        // came.
        while ((status = sqlite3_step(statement)) == SQLITE_ROW)
            readRow(statement);
        completed = status == SQLITE_DONE;
    }
    if (!completed)
        platform::Log::write(QStringLiteral("error"));
    // Finalize and close run on every path, including a failed prepare.
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return completed;
}

} // namespace CatalogueQuery
