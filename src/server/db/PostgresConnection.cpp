#include "server/db/PostgresConnection.h"

#include <libpq-fe.h>

#include <memory>

namespace radarline::server {

namespace {

// The type libpq reports for bytea columns, whose text form is hex and is turned back into bytes here.
constexpr Oid kByteaType = 17;

std::string errorOf(pg_conn* conn) {
    std::string message = conn ? PQerrorMessage(conn) : "out of memory";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
        message.pop_back();
    }
    return message;
}

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

} // namespace

PostgresConnection::PostgresConnection(const std::string& url) {
    conn_ = PQconnectdb(url.c_str());
    if (conn_ == nullptr || PQstatus(conn_) != CONNECTION_OK) {
        const std::string message = errorOf(conn_);
        PQfinish(conn_);
        conn_ = nullptr;
        throw StoreError("cannot connect to PostgreSQL: " + message);
    }
    execute("SET client_min_messages TO warning");
}

PostgresConnection::~PostgresConnection() {
    PQfinish(conn_);
}

void PostgresConnection::reconnectIfLost() {
    if (PQstatus(conn_) == CONNECTION_OK) {
        return;
    }
    statements_.clear();
    PQreset(conn_);
    if (PQstatus(conn_) != CONNECTION_OK) {
        throw StoreError("the connection to PostgreSQL is lost: " + errorOf(conn_));
    }
    execute("SET client_min_messages TO warning");
}

void PostgresConnection::execute(const char* sql) {
    Result result(PQexec(conn_, sql));
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        throw StoreError(std::string(sql) + ": " + errorOf(conn_));
    }
}

const std::string& PostgresConnection::prepared(std::string_view sql, int parameters) {
    if (auto found = statements_.find(sql); found != statements_.end()) {
        return found->second;
    }
    const std::string name = "s" + std::to_string(statements_.size() + 1);
    Result result(PQprepare(conn_, name.c_str(), std::string(sql).c_str(), parameters, nullptr));
    if (!result || PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
        throw StoreError("cannot prepare a statement: " + errorOf(conn_));
    }
    return statements_.emplace(std::string(sql), name).first->second;
}

SqlRows PostgresConnection::query(std::string_view sql, const std::vector<SqlValue>& values) {
    reconnectIfLost();
    const std::string& name = prepared(sql, static_cast<int>(values.size()));
    std::vector<std::string> texts(values.size());
    std::vector<const char*> pointers(values.size(), nullptr);
    std::vector<int> lengths(values.size(), 0);
    std::vector<int> formats(values.size(), 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (const auto* number = std::get_if<long long>(&values[i])) {
            texts[i] = std::to_string(*number);
        } else if (const auto* text = std::get_if<std::string>(&values[i])) {
            texts[i] = *text;
        } else if (const auto* blob = std::get_if<SqlBlob>(&values[i])) {
            texts[i] = blob->bytes;
            formats[i] = 1; // bytes as they are, not text
        } else {
            continue; // NULL
        }
        pointers[i] = texts[i].data();
        lengths[i] = static_cast<int>(texts[i].size());
    }
    Result result(PQexecPrepared(conn_, name.c_str(), static_cast<int>(values.size()), pointers.data(),
                                 lengths.data(), formats.data(), 0));
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        throw StoreError("a statement failed: " + errorOf(conn_));
    }
    SqlRows rows;
    const int rowCount = PQntuples(result.get());
    const int columns = PQnfields(result.get());
    rows.reserve(static_cast<std::size_t>(rowCount));
    for (int r = 0; r < rowCount; ++r) {
        SqlRow row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            if (PQgetisnull(result.get(), r, c)) {
                row.emplace_back(std::nullopt);
                continue;
            }
            const char* text = PQgetvalue(result.get(), r, c);
            if (PQftype(result.get(), c) == kByteaType) {
                std::size_t length = 0;
                unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
                if (bytes == nullptr) {
                    throw StoreError("cannot read bytes from PostgreSQL");
                }
                row.emplace_back(std::string(reinterpret_cast<const char*>(bytes), length));
                PQfreemem(bytes);
            } else {
                row.emplace_back(
                    std::string(text, static_cast<std::size_t>(PQgetlength(result.get(), r, c))));
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void PostgresConnection::begin(TransactionKind kind) {
    reconnectIfLost();
    execute(kind == TransactionKind::Write ? "BEGIN ISOLATION LEVEL READ COMMITTED"
                                           : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
}

void PostgresConnection::commit() {
    execute("COMMIT");
}

void PostgresConnection::rollback() noexcept {
    if (conn_ != nullptr && PQstatus(conn_) == CONNECTION_OK) {
        Result result(PQexec(conn_, "ROLLBACK"));
    }
}

} // namespace radarline::server
