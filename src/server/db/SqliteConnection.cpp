/*
 * Runs the store's statements on one SQLite file through SQLite's C interface. A query takes its
 * statement from the connection's cache, preparing it on first use, binds the values, copies the
 * rows out and leaves the statement reset for the next call. Transactions and settings bypass the
 * cache as plain SQL. Failures become StoreError, except in rollback, which reports nothing.
 */
#include "server/db/SqliteConnection.h"

#include <sqlite3.h>

namespace radarline::server {

namespace {

// How long a writer waits for another connection's write to end before it gives up.
constexpr int kBusyMilliseconds = 15000;

// SQLite numbers its parameters ?1, ?2 ...: the same statements, with PostgreSQL's $ turned into ?.
std::string sqliteText(std::string_view sql) {
    // Every '$' is turned, even one inside a quoted literal, so a statement may hold it only in
    // placeholders: "a = $1 AND b = $2" becomes "a = ?1 AND b = ?2".
    std::string text(sql);
    for (char& c : text) {
        if (c == '$') {
            c = '?';
        }
    }
    return text;
}

} // namespace

SqliteConnection::SqliteConnection(const std::string& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still hands back a handle, which owns the message and must be
        // closed, so the text is copied first.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("cannot open the SQLite file: " + message);
    }
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    sqlite3_extended_result_codes(db_, 1);
    try {
        execute("PRAGMA journal_mode=WAL");
        execute("PRAGMA synchronous=FULL");
        execute("PRAGMA foreign_keys=ON");
    } catch (...) {
        // The destructor does not run when the constructor throws.
        sqlite3_close(db_);
        throw;
    }
}

SqliteConnection::~SqliteConnection() {
    // SQLite refuses to close a connection that still has unfinalized statements.
    for (auto& [text, statement] : statements_) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(db_);
}

void SqliteConnection::fail(const std::string& what) const {
    throw StoreError(what + ": " + sqlite3_errmsg(db_));
}

void SqliteConnection::execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw StoreError(std::string(sql) + ": " + message);
    }
}

sqlite3_stmt* SqliteConnection::prepared(std::string_view sql) {
    if (auto found = statements_.find(sql); found != statements_.end()) {
        return found->second;
    }
    const std::string text = sqliteText(sql);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, text.c_str(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK) {
        fail("cannot prepare a statement");
    }
    statements_.emplace(std::string(sql), statement);
    return statement;
}

SqlRows SqliteConnection::query(std::string_view sql, const std::vector<SqlValue>& values) {
    sqlite3_stmt* statement = prepared(sql);
    // Runs on return and on a throw alike. Text and blobs are bound as SQLITE_STATIC, so the
    // statement points into `values`; clearing the bindings here keeps the cached statement from
    // holding pointers to strings the caller has since destroyed.
    struct Reset {
        sqlite3_stmt* s;
        ~Reset() {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    } reset{statement};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int index = static_cast<int>(i + 1);
        int status = SQLITE_OK;
        if (const auto* number = std::get_if<long long>(&values[i])) {
            status = sqlite3_bind_int64(statement, index, *number);
        } else if (const auto* text = std::get_if<std::string>(&values[i])) {
            status =
                sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        } else if (const auto* blob = std::get_if<SqlBlob>(&values[i])) {
            status =
                sqlite3_bind_blob64(statement, index, blob->bytes.data(), blob->bytes.size(), SQLITE_STATIC);
        } else {
            status = sqlite3_bind_null(statement, index);
        }
        if (status != SQLITE_OK) {
            fail("cannot bind a value");
        }
    }
    SqlRows rows;
    for (;;) {
        const int status = sqlite3_step(statement);
        if (status == SQLITE_DONE) {
            break;
        }
        if (status != SQLITE_ROW) {
            fail("a statement failed");
        }
        const int columns = sqlite3_column_count(statement);
        SqlRow row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
                row.emplace_back(std::nullopt);
                continue;
            }
            // Reading a whole number as a blob first converts it to decimal text, 42 to "42", so
            // the length is asked afterwards. A zero-length blob comes as a null pointer and
            // becomes an empty string, distinct from the NULL handled above.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, c));
            const int length = sqlite3_column_bytes(statement, c);
            row.emplace_back(bytes ? std::string(bytes, static_cast<std::size_t>(length)) : std::string());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void SqliteConnection::begin(TransactionKind kind) {
    execute(kind == TransactionKind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

void SqliteConnection::commit() {
    execute("COMMIT");
}

void SqliteConnection::rollback() noexcept {
    // After some errors SQLite has already ended the transaction and this fails; the result is
    // ignored so that the first error is the one reported.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace radarline::server
