#pragma once

#include "server/BoardName.h"
#include "server/db/ConnectionPool.h"

#include <optional>
#include <string>
#include <vector>

namespace radarline::server {

struct StoredPlayer {
    long long id = 0;
    std::string name;
    std::string secretSalt;
    std::string secretHash;
};

struct BoardEntry {
    long long rank = 0;
    std::string player;
    long long points = 0;
};

// The counted run of a player's day: its points, and whether the run just handed in is that run.
struct CountedRun {
    long long points = 0;
    bool counted = false;
};

// Everything the server keeps, on either store (SQLite or PostgreSQL) through the same statements. The
// schema is brought up to date when a Storage is made (several servers starting at once on one
// PostgreSQL database take turns at it). Every write is one transaction.
class Storage {
public:
    explicit Storage(ConnectionPool& pool);

    // The schema version this code writes.
    static constexpr int kSchemaVersion = 1;
    int schemaVersion();

    // A new player; nothing when the name's key is taken (by whichever server took it first).
    std::optional<long long> createPlayer(const std::string& name, const std::string& key,
                                          const std::string& salt, const std::string& hash);
    std::optional<StoredPlayer> playerByKey(const std::string& key);
    void addToken(long long playerId, const std::string& tokenHash);
    std::optional<StoredPlayer> playerByToken(const std::string& tokenHash);

    // Keeps the run if it is the player's first of the day; either way answers the counted run.
    CountedRun recordDailyRun(long long day, const std::string& week, long long playerId, long long points,
                              const std::string& gameVersion, const std::string& recording);
    std::optional<long long> dailyPoints(long long day, long long playerId);
    std::optional<std::string> dailyRecording(long long day, const std::string& playerKey);

    // Keeps the better of the reported points and the player's earlier best; answers the best.
    long long reportCampaign(long long playerId, long long points);

    std::vector<BoardEntry> top(const BoardName& board, long long limit);
    // The player's entry and up to `k` entries either side of it, in board order; empty when the player
    // has no entry.
    std::vector<BoardEntry> around(const BoardName& board, const std::string& playerKey, long long k);
    std::optional<long long> rankOf(const BoardName& board, long long playerId);
    long long entryCount(const BoardName& board);

private:
    void migrate();

    ConnectionPool& pool_;
};

} // namespace radarline::server
