#include "server/Storage.h"

#include <chrono>
#include <string_view>

namespace radarline::server {

namespace {

long long secondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

long long number(const std::optional<std::string>& cell) {
    if (!cell) {
        throw StoreError("a NULL where a number belongs");
    }
    std::size_t used = 0;
    const long long value = std::stoll(*cell, &used);
    if (used != cell->size()) {
        throw StoreError("a number the store wrote that does not read back");
    }
    return value;
}

std::string text(const std::optional<std::string>& cell) {
    return cell.value_or(std::string());
}

// Version 1 of the schema. The few types the two stores spell differently are filled in per dialect.
std::vector<std::string> schemaVersion1(SqlDialect dialect) {
    const bool sqlite = dialect == SqlDialect::Sqlite;
    const std::string id = sqlite ? "INTEGER PRIMARY KEY" : "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY";
    const std::string bytes = sqlite ? "BLOB" : "BYTEA";
    return {
        "CREATE TABLE players (id " + id +
            ", name TEXT NOT NULL, name_key TEXT NOT NULL UNIQUE, secret_salt TEXT NOT NULL,"
            " secret_hash TEXT NOT NULL, created_at BIGINT NOT NULL)",
        "CREATE TABLE tokens (token_hash TEXT PRIMARY KEY, player_id BIGINT NOT NULL REFERENCES players (id),"
        " created_at BIGINT NOT NULL)",
        "CREATE TABLE daily_runs (day BIGINT NOT NULL, player_id BIGINT NOT NULL REFERENCES players (id),"
        " week TEXT NOT NULL, points BIGINT NOT NULL, game_version TEXT NOT NULL, recording " +
            bytes +
            " NOT NULL,"
            " proved_at BIGINT NOT NULL, PRIMARY KEY (day, player_id))",
        "CREATE INDEX daily_runs_by_points ON daily_runs (day, points)",
        "CREATE INDEX daily_runs_by_week ON daily_runs (week, player_id)",
        // reported: the points are the game's own word, not a replay the server made.
        "CREATE TABLE campaign_scores (player_id BIGINT PRIMARY KEY REFERENCES players (id),"
        " points BIGINT NOT NULL, reported INTEGER NOT NULL, updated_at BIGINT NOT NULL)",
    };
}

// A board's rows (player_id, points), and the values its statement binds first.
struct BoardSource {
    std::string sql;
    std::vector<SqlValue> values;
};

BoardSource sourceOf(const BoardName& board) {
    switch (board.kind) {
    case BoardName::Kind::Daily:
        return {"SELECT player_id, points FROM daily_runs WHERE day = $1", {board.day}};
    case BoardName::Kind::Weekly:
        return {"SELECT player_id, SUM(points) AS points FROM daily_runs WHERE week = $1 GROUP BY player_id",
                {board.week}};
    case BoardName::Kind::Campaign:
        break;
    }
    return {"SELECT player_id, points FROM campaign_scores", {}};
}

// The board in order: best points first, ties in name order, each with its rank (tied entries share one).
std::string rankedBoard(const BoardSource& source) {
    return "WITH board AS (" + source.sql +
           "), ranked AS (SELECT p.name AS name, p.name_key AS name_key, b.points AS points,"
           " RANK() OVER (ORDER BY b.points DESC) AS rank,"
           " ROW_NUMBER() OVER (ORDER BY b.points DESC, p.name_key) AS position"
           " FROM board b JOIN players p ON p.id = b.player_id) ";
}

std::string placeholder(std::size_t index) {
    return "$" + std::to_string(index);
}

std::vector<BoardEntry> entriesOf(const SqlRows& rows) {
    std::vector<BoardEntry> entries;
    entries.reserve(rows.size());
    for (const auto& row : rows) {
        entries.push_back(BoardEntry{number(row.at(0)), text(row.at(1)), number(row.at(2))});
    }
    return entries;
}

} // namespace

Storage::Storage(ConnectionPool& pool) : pool_(pool) {
    migrate();
}

void Storage::migrate() {
    auto connection = pool_.acquire();
    inTransaction(*connection, TransactionKind::Write, [&] {
        if (connection->dialect() == SqlDialect::Postgres) {
            // Servers that start together on one database migrate it one after the other.
            connection->query("SELECT pg_advisory_xact_lock(72010024)");
        }
        connection->query("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY,"
                          " applied_at BIGINT NOT NULL)");
        const auto rows = connection->query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
        const long long version = number(rows.at(0).at(0));
        if (version > kSchemaVersion) {
            throw StoreError("the store's schema is version " + std::to_string(version) +
                             ", newer than this server's " + std::to_string(kSchemaVersion));
        }
        if (version < 1) {
            for (const auto& statement : schemaVersion1(connection->dialect())) {
                connection->query(statement);
            }
            connection->query("INSERT INTO schema_migrations (version, applied_at) VALUES ($1, $2)",
                              {1LL, secondsNow()});
        }
    });
}

int Storage::schemaVersion() {
    auto connection = pool_.acquire();
    const auto rows = connection->query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
    return static_cast<int>(number(rows.at(0).at(0)));
}

std::optional<long long> Storage::createPlayer(const std::string& name, const std::string& key,
                                               const std::string& salt, const std::string& hash) {
    auto connection = pool_.acquire();
    return inTransaction(*connection, TransactionKind::Write, [&]() -> std::optional<long long> {
        const auto rows =
            connection->query("INSERT INTO players (name, name_key, secret_salt, secret_hash, created_at)"
                              " VALUES ($1, $2, $3, $4, $5) ON CONFLICT (name_key) DO NOTHING RETURNING id",
                              {name, key, salt, hash, secondsNow()});
        if (rows.empty()) {
            return std::nullopt;
        }
        return number(rows.front().at(0));
    });
}

std::optional<StoredPlayer> Storage::playerByKey(const std::string& key) {
    auto connection = pool_.acquire();
    const auto rows = connection->query(
        "SELECT id, name, secret_salt, secret_hash FROM players WHERE name_key = $1", {key});
    if (rows.empty()) {
        return std::nullopt;
    }
    const auto& row = rows.front();
    return StoredPlayer{number(row.at(0)), text(row.at(1)), text(row.at(2)), text(row.at(3))};
}

void Storage::addToken(long long playerId, const std::string& tokenHash) {
    auto connection = pool_.acquire();
    inTransaction(*connection, TransactionKind::Write, [&] {
        connection->query("INSERT INTO tokens (token_hash, player_id, created_at) VALUES ($1, $2, $3)",
                          {tokenHash, playerId, secondsNow()});
    });
}

std::optional<StoredPlayer> Storage::playerByToken(const std::string& tokenHash) {
    auto connection = pool_.acquire();
    const auto rows =
        connection->query("SELECT p.id, p.name FROM tokens t JOIN players p ON p.id = t.player_id"
                          " WHERE t.token_hash = $1",
                          {tokenHash});
    if (rows.empty()) {
        return std::nullopt;
    }
    return StoredPlayer{number(rows.front().at(0)), text(rows.front().at(1)), {}, {}};
}

CountedRun Storage::recordDailyRun(long long day, const std::string& week, long long playerId,
                                   long long points, const std::string& gameVersion,
                                   const std::string& recording) {
    auto connection = pool_.acquire();
    return inTransaction(*connection, TransactionKind::Write, [&] {
        // The primary key (day, player) keeps the first run, whichever server stores it first.
        const auto inserted = connection->query(
            "INSERT INTO daily_runs (day, player_id, week, points, game_version, recording, proved_at)"
            " VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (day, player_id) DO NOTHING RETURNING points",
            {day, playerId, week, points, gameVersion, SqlBlob{recording}, secondsNow()});
        if (!inserted.empty()) {
            return CountedRun{number(inserted.front().at(0)), true};
        }
        const auto first = connection->query(
            "SELECT points FROM daily_runs WHERE day = $1 AND player_id = $2", {day, playerId});
        return CountedRun{number(first.at(0).at(0)), false};
    });
}

std::optional<long long> Storage::dailyPoints(long long day, long long playerId) {
    auto connection = pool_.acquire();
    const auto rows =
        connection->query("SELECT points FROM daily_runs WHERE day = $1 AND player_id = $2", {day, playerId});
    if (rows.empty()) {
        return std::nullopt;
    }
    return number(rows.front().at(0));
}

std::optional<std::string> Storage::dailyRecording(long long day, const std::string& playerKey) {
    auto connection = pool_.acquire();
    const auto rows =
        connection->query("SELECT r.recording FROM daily_runs r JOIN players p ON p.id = r.player_id"
                          " WHERE r.day = $1 AND p.name_key = $2",
                          {day, playerKey});
    if (rows.empty()) {
        return std::nullopt;
    }
    return text(rows.front().at(0));
}

long long Storage::reportCampaign(long long playerId, long long points) {
    auto connection = pool_.acquire();
    return inTransaction(*connection, TransactionKind::Write, [&] {
        const auto rows = connection->query(
            "INSERT INTO campaign_scores (player_id, points, reported, updated_at) VALUES ($1, $2, 1, $3)"
            " ON CONFLICT (player_id) DO UPDATE SET"
            " points = CASE WHEN excluded.points > campaign_scores.points THEN excluded.points"
            " ELSE campaign_scores.points END,"
            " updated_at = excluded.updated_at RETURNING points",
            {playerId, points, secondsNow()});
        return number(rows.at(0).at(0));
    });
}

std::vector<BoardEntry> Storage::top(const BoardName& board, long long limit) {
    BoardSource source = sourceOf(board);
    const std::string sql = rankedBoard(source) +
                            "SELECT rank, name, points FROM ranked ORDER BY position LIMIT " +
                            placeholder(source.values.size() + 1);
    source.values.emplace_back(limit);
    auto connection = pool_.acquire();
    return entriesOf(connection->query(sql, source.values));
}

std::vector<BoardEntry> Storage::around(const BoardName& board, const std::string& playerKey, long long k) {
    BoardSource source = sourceOf(board);
    const std::string key = placeholder(source.values.size() + 1);
    const std::string span = placeholder(source.values.size() + 2);
    const std::string mine = "(SELECT position FROM ranked WHERE name_key = " + key + ")";
    const std::string sql = rankedBoard(source) +
                            "SELECT rank, name, points FROM ranked WHERE position BETWEEN " + mine + " - " +
                            span + " AND " + mine + " + " + span + " ORDER BY position";
    source.values.emplace_back(playerKey);
    source.values.emplace_back(k);
    auto connection = pool_.acquire();
    return entriesOf(connection->query(sql, source.values));
}

std::optional<long long> Storage::rankOf(const BoardName& board, long long playerId) {
    BoardSource source = sourceOf(board);
    const std::string sql =
        "WITH board AS (" + source.sql +
        ") SELECT 1 + (SELECT COUNT(*) FROM board better WHERE better.points > mine.points)"
        " FROM board mine WHERE mine.player_id = " +
        placeholder(source.values.size() + 1);
    source.values.emplace_back(playerId);
    auto connection = pool_.acquire();
    const auto rows = connection->query(sql, source.values);
    if (rows.empty()) {
        return std::nullopt;
    }
    return number(rows.front().at(0));
}

long long Storage::entryCount(const BoardName& board) {
    BoardSource source = sourceOf(board);
    auto connection = pool_.acquire();
    const auto rows =
        connection->query("WITH board AS (" + source.sql + ") SELECT COUNT(*) FROM board", source.values);
    return number(rows.at(0).at(0));
}

} // namespace radarline::server
