// The store on both backends: SQLite always, PostgreSQL when RADARLINE_TEST_POSTGRES names a database
// the test may wipe (tests/server/postgres_servers.py makes one in a scratch cluster and sets it).
#include "server/Storage.h"
#include "server/db/PostgresConnection.h"
#include "server/db/SqliteConnection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace radarline::server {
namespace {

enum class Backend { Sqlite, Postgres };

// Runs each test once per backend on an empty store. The store is opened on first use through
// storage(), so a test can choose the number of connections or open a second pool on the same
// url_.
class StorageTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::Postgres) {
            const char* url = std::getenv("RADARLINE_TEST_POSTGRES");
            // Skipping in SetUp keeps the test body from running, but TearDown still runs, so it
            // must cope with a store that was never opened.
            if (url == nullptr || *url == '\0') {
                GTEST_SKIP() << "RADARLINE_TEST_POSTGRES is not set";
            }
            url_ = url;
            PostgresConnection connection(url_);
            SqlConnection& wipe = connection;
            // CASCADE takes the tables in the schema with it, so what an earlier test left is gone
            // and the next Storage has to migrate from nothing.
            wipe.query("DROP SCHEMA public CASCADE");
            wipe.query("CREATE SCHEMA public");
        } else {
            // The process id keeps runs side by side apart. A parameterised test's name ends in
            // "/Sqlite", so the path gains a level, which create_directories makes as well.
            folder_ = std::filesystem::temp_directory_path() /
                      ("radarline-storage-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::remove_all(folder_);
            std::filesystem::create_directories(folder_);
            url_ = (folder_ / "store.sqlite").string();
        }
    }
    void TearDown() override {
        // Storage is built on *pool_, so it goes before the pool, and both go before the folder
        // that holds the database file.
        storage_.reset();
        pool_.reset();
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_);
        }
    }

    std::unique_ptr<ConnectionPool> makePool(std::size_t size) {
        // The factory takes copies of the backend and the url, so it needs nothing from the
        // fixture whenever the pool calls it.
        const Backend backend = GetParam();
        const std::string url = url_;
        return std::make_unique<ConnectionPool>(
            [backend, url]() -> std::unique_ptr<SqlConnection> {
                if (backend == Backend::Postgres) {
                    return std::make_unique<PostgresConnection>(url);
                }
                return std::make_unique<SqliteConnection>(url);
            },
            size);
    }
    // The connection count matters only on the call that opens the store; a test that wants
    // another count must ask before player() or another call has opened it with 2.
    Storage& storage(std::size_t connections = 2) {
        if (!storage_) {
            pool_ = makePool(connections);
            storage_ = std::make_unique<Storage>(*pool_);
        }
        return *storage_;
    }
    // Uses the name as its own key and dereferences the result unchecked, so a test may make a
    // given name only once: a taken key gives an empty result.
    long long player(const std::string& name) {
        return *storage().createPlayer(name, name, "salt", "hash of " + name);
    }

    std::string url_;
    std::filesystem::path folder_;
    std::unique_ptr<ConnectionPool> pool_;
    std::unique_ptr<Storage> storage_;
};

std::vector<std::pair<std::string, long long>> namesAndPoints(const std::vector<BoardEntry>& entries) {
    std::vector<std::pair<std::string, long long>> out;
    for (const auto& entry : entries) {
        out.emplace_back(entry.player, entry.points);
    }
    return out;
}

TEST_P(StorageTest, MigratesOnceAndKeepsWhatItHolds) {
    const long long ana = player("ana");
    EXPECT_EQ(storage().schemaVersion(), Storage::kSchemaVersion);
    // A second server (or a restart) on the same store finds it migrated and its players there.
    auto otherPool = makePool(1);
    Storage other(*otherPool);
    EXPECT_EQ(other.schemaVersion(), Storage::kSchemaVersion);
    ASSERT_TRUE(other.playerByKey("ana"));
    EXPECT_EQ(other.playerByKey("ana")->id, ana);
}

TEST_P(StorageTest, KeepsOnePlayerPerKeyAndFindsThemByTokenHash) {
    const auto first = storage().createPlayer("Ana", "ana", "s1", "h1");
    ASSERT_TRUE(first);
    EXPECT_FALSE(storage().createPlayer("ANA", "ana", "s2", "h2")) << "the key is taken";
    const auto known = storage().playerByKey("ana");
    ASSERT_TRUE(known);
    EXPECT_EQ(known->name, "Ana");
    EXPECT_EQ(known->secretSalt, "s1");
    EXPECT_EQ(known->secretHash, "h1");
    storage().addToken(*first, "token hash 1");
    storage().addToken(*first, "token hash 2");
    EXPECT_EQ(storage().playerByToken("token hash 2")->name, "Ana");
    EXPECT_FALSE(storage().playerByToken("token hash 3"));
    EXPECT_FALSE(storage().playerByKey("'; DROP TABLE players; --"));
}

TEST_P(StorageTest, CountsTheFirstRunOfADayAndKeepsItsRecordingByteForByte) {
    const long long ana = player("ana");
    // The length of 37 keeps the NUL in the middle and takes in the literal's closing NUL too;
    // storing this as C text would cut it at the first NUL.
    const std::string recording("#! version 1\n#! day 20819\n\0\xff\x01 bytes\n", 37);
    const CountedRun first = storage().recordDailyRun(20819, "2026-W53", ana, 150, "1", recording);
    EXPECT_TRUE(first.counted);
    EXPECT_EQ(first.points, 150);
    const CountedRun second = storage().recordDailyRun(20819, "2026-W53", ana, 900, "1", "another run");
    EXPECT_FALSE(second.counted);
    EXPECT_EQ(second.points, 150);
    EXPECT_EQ(storage().dailyPoints(20819, ana), 150);
    EXPECT_FALSE(storage().dailyPoints(20820, ana));
    EXPECT_EQ(storage().dailyRecording(20819, "ana"), recording);
    EXPECT_FALSE(storage().dailyRecording(20820, "ana"));
}

TEST_P(StorageTest, RanksBoardsWithTiesSharingARank) {
    const long long a = player("a"), b = player("b"), c = player("c"), d = player("d"), e = player("e");
    const long long day = 20819; // Friday of 2026-W53
    storage().recordDailyRun(day, "2026-W53", a, 100, "1", "r");
    storage().recordDailyRun(day, "2026-W53", b, 300, "1", "r");
    storage().recordDailyRun(day, "2026-W53", c, 300, "1", "r");
    storage().recordDailyRun(day, "2026-W53", d, 50, "1", "r");
    storage().recordDailyRun(day + 1, "2026-W53", a, 250, "1", "r");
    // Day 20822 is Monday 2027-01-04, so this run must stay out of the 2026-W53 totals, which its
    // 999 points would otherwise lead.
    storage().recordDailyRun(day + 3, "2027-W01", e, 999, "1", "r"); // the next week
    const BoardName daily{BoardName::Kind::Daily, day, {}};
    const auto top = storage().top(daily, 10);
    ASSERT_EQ(top.size(), 4u);
    EXPECT_EQ(namesAndPoints(top), (std::vector<std::pair<std::string, long long>>{
                                       {"b", 300}, {"c", 300}, {"a", 100}, {"d", 50}}));
    EXPECT_EQ(top[0].rank, 1);
    EXPECT_EQ(top[1].rank, 1);
    // Two players stand above a, so its rank is 3 and rank 2 is not given.
    EXPECT_EQ(top[2].rank, 3);
    EXPECT_EQ(top[3].rank, 4);
    EXPECT_EQ(storage().top(daily, 2).size(), 2u);
    EXPECT_EQ(storage().rankOf(daily, a), 3);
    EXPECT_EQ(storage().rankOf(daily, c), 1);
    EXPECT_FALSE(storage().rankOf(daily, e));
    EXPECT_EQ(storage().entryCount(daily), 4);

    // Neighbours are counted by place in the list, not by rank: a is third, so one to each side
    // gives c and d. b is first, so nothing comes before it.
    const auto around = storage().around(daily, "a", 1);
    EXPECT_EQ(namesAndPoints(around),
              (std::vector<std::pair<std::string, long long>>{{"c", 300}, {"a", 100}, {"d", 50}}));
    EXPECT_EQ(namesAndPoints(storage().around(daily, "b", 1)),
              (std::vector<std::pair<std::string, long long>>{{"b", 300}, {"c", 300}}));
    EXPECT_EQ(storage().around(daily, "a", 0).size(), 1u);
    EXPECT_TRUE(storage().around(daily, "e", 3).empty());

    const BoardName weekly{BoardName::Kind::Weekly, 0, "2026-W53"};
    // A week adds up a player's days: a has 100 + 250 = 350 and passes b and c, whose tie then
    // shares rank 2.
    const auto week = storage().top(weekly, 10);
    EXPECT_EQ(namesAndPoints(week), (std::vector<std::pair<std::string, long long>>{
                                        {"a", 350}, {"b", 300}, {"c", 300}, {"d", 50}}));
    EXPECT_EQ(storage().rankOf(weekly, b), 2);
    EXPECT_EQ(namesAndPoints(storage().top(BoardName{BoardName::Kind::Weekly, 0, "2027-W01"}, 10)),
              (std::vector<std::pair<std::string, long long>>{{"e", 999}}));
}

TEST_P(StorageTest, KeepsTheBestReportedCampaignPoints) {
    const long long a = player("a"), b = player("b");
    EXPECT_EQ(storage().reportCampaign(a, 500), 500);
    EXPECT_EQ(storage().reportCampaign(a, 200), 500);
    EXPECT_EQ(storage().reportCampaign(a, 800), 800);
    // A first report is kept even below zero, not raised to 0.
    EXPECT_EQ(storage().reportCampaign(b, -40), -40);
    const BoardName campaign;
    EXPECT_EQ(namesAndPoints(storage().top(campaign, 10)),
              (std::vector<std::pair<std::string, long long>>{{"a", 800}, {"b", -40}}));
    EXPECT_EQ(storage().rankOf(campaign, b), 2);
}

TEST_P(StorageTest, CountsOneRunWhenManyArriveAtOnce) {
    // Opened here, before the threads start, because storage() creates the store without a lock;
    // eight connections let each thread have its own.
    Storage& store = storage(8);
    const long long ana = player("ana");
    std::atomic<int> counted{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            // An exception leaving a thread's function would end the process, so StoreError is
            // counted here and checked after the join.
            try {
                if (store.recordDailyRun(20819, "2026-W53", ana, 100 + i, "1", "run " + std::to_string(i))
                        .counted) {
                    ++counted;
                }
                // The eight threads also compete for one key. Losing gives an empty result, not an
                // error, so who won does not matter here.
                const auto id = store.createPlayer("Bo", "bo", "s", "h");
                (void)id;
            } catch (const StoreError&) {
                ++failures;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(counted.load(), 1);
    const long long points = *store.dailyPoints(20819, ana);
    // Points and recording must come from the same run: if 103 was counted, the recording has to
    // be "run 3".
    EXPECT_EQ(store.dailyRecording(20819, "ana"), "run " + std::to_string(points - 100));
    EXPECT_TRUE(store.playerByKey("bo"));
}

INSTANTIATE_TEST_SUITE_P(Backends, StorageTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& backend) {
                             return backend.param == Backend::Sqlite ? "Sqlite" : "Postgres";
                         });

} // namespace
} // namespace radarline::server
