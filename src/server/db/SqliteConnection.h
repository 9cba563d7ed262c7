#pragma once

#include "server/db/SqlConnection.h"

#include <map>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace radarline::server {

// A connection to an SQLite file, in write-ahead-log mode so readers do not wait for a writer, and
// synchronous at every commit so a run that was answered as stored is on the disk.
class SqliteConnection : public SqlConnection {
public:
    explicit SqliteConnection(const std::string& file);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    SqlDialect dialect() const override { return SqlDialect::Sqlite; }
    SqlRows query(std::string_view sql, const std::vector<SqlValue>& values) override;
    void begin(TransactionKind kind) override;
    void commit() override;
    void rollback() noexcept override;

private:
    sqlite3_stmt* prepared(std::string_view sql);
    void execute(const char* sql);
    [[noreturn]] void fail(const std::string& what) const;

    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

} // namespace radarline::server
