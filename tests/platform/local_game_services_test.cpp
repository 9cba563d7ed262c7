/*
 * Runs LocalGameServices against a store file in a temporary folder and checks sign-in, score
 * reports and the leaderboard view. A Client activates the services and turns their callback calls
 * into plain return values. The tests sign in before they expect a report to succeed, then look at
 * the open screen or at the raw text of the file.
 */
#include "platform/local/LocalGameServices.h"

#include "engine/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace radarline {
namespace {

using testing::TempFolder;

struct Client {
    TempFolder folder;
    DebugLog log;
    // Declared last because it is built from the folder and the log, which must exist first and
    // outlive it.
    LocalGameServices services{folder.path(), log};
    Client() { services.activate(); }

    bool signIn(const std::string& name) {
        bool ok = false;
        // The callback writes to a local, so it has to run before authenticate() returns; one that
        // never runs counts as a failure.
        services.authenticate(name, [&](SignInStatus s) { ok = s == SignInStatus::Success; });
        return ok;
    }
    bool report(std::int64_t score, const std::string& board = "points") {
        bool ok = false;
        services.reportScore(score, board, [&](bool done) { ok = done; });
        return ok;
    }
    std::vector<std::pair<std::string, std::int64_t>> shown(const std::string& board = "points") {
        services.showLeaderboard(board);
        std::vector<std::pair<std::string, std::int64_t>> out;
        const std::optional<LeaderboardView> view = services.openScreen();
        for (const auto& e : view->entries) {
            out.emplace_back(e.player, e.score);
        }
        return out;
    }
    std::string fileText() {
        std::ifstream in(services.file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST(LocalGameServices, ScoresAreKeptPerPlayerAtTheirBestAndListedBestFirst) {
    Client c;
    ASSERT_TRUE(c.signIn("Ana"));
    EXPECT_TRUE(c.report(500));
    EXPECT_TRUE(c.report(300)) << "a lower score is taken and changes nothing";
    ASSERT_TRUE(c.signIn("Bojan"));
    EXPECT_TRUE(c.report(900));
    EXPECT_TRUE(c.report(10, "other"));
    // Ana's later 300 did not replace her 500, and the 10 on "other" stays off this board.
    EXPECT_EQ(c.shown(), (std::vector<std::pair<std::string, std::int64_t>>{{"Bojan", 900}, {"Ana", 500}}));
    EXPECT_EQ(c.services.openScreen()->signedInAs, "Bojan");

    // A new run of the game reads the same board back.
    LocalGameServices again(c.folder.path(), c.log);
    again.activate();
    again.showLeaderboard("points");
    EXPECT_EQ(again.openScreen()->entries.size(), 2u);
    // The store is alone in its folder after several writes, so no helper file is left beside it.
    EXPECT_EQ(testing::folderEntries(c.folder.path()), std::vector<std::string>{"Leaderboard.txt"});
}

TEST(LocalGameServices, NothingIsReportedWhileSignedOutOrUnderANameThatDoesNotFit) {
    Client c;
    EXPECT_FALSE(c.report(100));
    EXPECT_FALSE(c.signIn(""));
    EXPECT_FALSE(c.signIn("tab\there"));
    EXPECT_FALSE(c.signIn(std::string(300, 'x')));
    ASSERT_TRUE(c.signIn("Ana"));
    c.services.signOut();
    EXPECT_FALSE(c.services.isSignedIn());
    EXPECT_FALSE(c.report(100));
    // Refused reports do not even create the file.
    EXPECT_FALSE(std::filesystem::exists(c.services.file()));
}

TEST(LocalGameServices, AStoreItCannotTrustIsRefusedAndNeverWrittenOver) {
    // From the third on, the texts share one header and break one thing each: no score, letters
    // after the digits, a number above the 64-bit limit 9223372036854775807, one player twice on a
    // board, no final newline.
    const std::vector<std::string> bad = {
        "",
        "something else\n",
        "radarline leaderboard 1\npoints\tAna\n",
        "radarline leaderboard 1\npoints\tAna\t12x\n",
        "radarline leaderboard 1\npoints\tAna\t99999999999999999999\n",
        "radarline leaderboard 1\npoints\tAna\t5\npoints\tAna\t6\n",
        "radarline leaderboard 1\npoints\tAna\t5",
    };
    for (const std::string& text : bad) {
        Client c;
        {
            // The inner block closes the stream, so the whole text is in the file before the
            // report.
            std::ofstream out(c.services.file(), std::ios::binary);
            out << text;
        }
        ASSERT_TRUE(c.signIn("Bojan"));
        EXPECT_FALSE(c.report(7)) << text;
        EXPECT_EQ(c.fileText(), text);
        EXPECT_TRUE(c.shown().empty());
        EXPECT_FALSE(c.log.lines().empty());
    }
}

TEST(LocalGameServices, ABoardThatCannotBeWrittenFailsTheReport) {
    Client c;
    // A folder where the store should be.
    std::filesystem::create_directory(c.services.file());
    // Sign-in must succeed here, or the failed report would only repeat the signed-out case.
    ASSERT_TRUE(c.signIn("Ana"));
    EXPECT_FALSE(c.report(5));
}

} // namespace
} // namespace radarline
