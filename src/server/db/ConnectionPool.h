#pragma once

#include "server/db/SqlConnection.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace radarline::server {

// A fixed set of connections to the store, lent to one thread at a time.
class ConnectionPool {
public:
    using Factory = std::function<std::unique_ptr<SqlConnection>()>;

    ConnectionPool(Factory factory, std::size_t size);

    // A connection for the caller alone; it goes back to the pool when the lease ends.
    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<SqlConnection> connection)
            : pool_(&pool), connection_(std::move(connection)) {}
        Lease(Lease&& other) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();
        SqlConnection& operator*() const { return *connection_; }
        SqlConnection* operator->() const { return connection_.get(); }

    private:
        ConnectionPool* pool_;
        std::unique_ptr<SqlConnection> connection_;
    };

    Lease acquire();
    SqlDialect dialect() const { return dialect_; }

private:
    void giveBack(std::unique_ptr<SqlConnection> connection);

    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<std::unique_ptr<SqlConnection>> idle_;
    SqlDialect dialect_ = SqlDialect::Sqlite;
};

} // namespace radarline::server
