#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace radarline::server {

// Bytes that the store keeps as they are (a recording), as opposed to text.
struct SqlBlob {
    std::string bytes;
};

// A statement's parameter: NULL, a whole number, text or bytes.
using SqlValue = std::variant<std::monostate, long long, std::string, SqlBlob>;

// One row of a result: each column as its text (whole numbers in decimal, bytes as they are), or nothing
// for NULL.
using SqlRow = std::vector<std::optional<std::string>>;
using SqlRows = std::vector<SqlRow>;

// A failure of the store. Its message is for the server's log, never for an answer: it can name tables.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class SqlDialect { Sqlite, Postgres };

// One connection to the store. Statements are written once with PostgreSQL's $1, $2 ... placeholders
// and always run as prepared statements with their values bound, never pasted into the text; each
// connection keeps its statements prepared. A connection is used by one thread at a time.
// A write transaction takes the store's write lock at once (so two of them cannot deadlock upgrading
// a read lock); a read one sees one consistent state of the store.
enum class TransactionKind { Read, Write };

class SqlConnection {
public:
    virtual ~SqlConnection() = default;

    virtual SqlDialect dialect() const = 0;
    virtual SqlRows query(std::string_view sql, const std::vector<SqlValue>& values = {}) = 0;
    virtual void begin(TransactionKind kind) = 0;
    virtual void commit() = 0;
    virtual void rollback() noexcept = 0;
};

// Runs `work` inside a transaction, committing when it returns and rolling back when it throws.
template <typename Work> auto inTransaction(SqlConnection& connection, TransactionKind kind, Work&& work) {
    connection.begin(kind);
    try {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            connection.commit();
        } else {
            auto result = work();
            connection.commit();
            return result;
        }
    } catch (...) {
        connection.rollback();
        throw;
    }
}

} // namespace radarline::server
