#pragma once

#include "server/db/SqlConnection.h"

#include <map>

struct pg_conn;

namespace radarline::server {

// A connection to a PostgreSQL server through libpq. Several server processes can share one database:
// each write is one transaction at read-committed isolation whose statements are written so that two
// processes doing the same at once (a first run, a name taken) leave one consistent result.
class PostgresConnection : public SqlConnection {
public:
    explicit PostgresConnection(const std::string& url);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    SqlDialect dialect() const override { return SqlDialect::Postgres; }
    SqlRows query(std::string_view sql, const std::vector<SqlValue>& values) override;
    void begin(TransactionKind kind) override;
    void commit() override;
    void rollback() noexcept override;

private:
    void execute(const char* sql);
    const std::string& prepared(std::string_view sql, int parameters);
    // After a lost connection: connect again, and prepare every statement anew.
    void reconnectIfLost();

    pg_conn* conn_ = nullptr;
    std::map<std::string, std::string, std::less<>> statements_;
};

} // namespace radarline::server
