/*
 * Runs the online client against a server the test plays by hand: a call queues requests in
 * FakeTransport, and answer() serves the oldest one and runs its callback before it returns.
 * Sign-in, scores, daily runs, boards and recordings are checked by the requests that went out and
 * by what the player is then told. Since requests are answered in the order they were sent, the
 * sequence of answers in a test also fixes which requests the client makes. The last tests cover
 * the pieces beneath: week numbers, server addresses, JSON and the rows of the scores screen.
 */
#include "online/FakeTransport.h"

#include "engine/storage/TempFolder.h"
#include "game/menus/LeaderboardRows.h"
#include "online/JsonValue.h"
#include "online/OnlineDailyChallenges.h"
#include "online/OnlineGameServices.h"
#include "online/PlayerSecret.h"
#include "online/ServerAddress.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace radarline {
namespace {

using testing::FakeTransport;

const std::string kToken = "7f3a9c0e5b1d2f4a6c8e0b2d4f6a8c0e1b3d5f7a9c1e3b5d7f9a1c3e5b7d9f1a";

// The order of the members matters: account is built from the server, folder and log above it, and
// services and daily from account. The lambda given to daily holds this and reads name when it is
// called, so a test can change the name midway, but a Client must not be copied or moved.
struct Client {
    testing::TempFolder folder;
    FakeTransport server;
    DebugLog log;
    OnlineAccount account{server, folder.path(), log};
    OnlineGameServices services{account};
    std::string name = "Ana";
    OnlineDailyChallenges daily{account, [this] { return name; }};

    // Leaves the account signed in with kToken. A failed assertion here ends only this helper, not
    // the test that called it.
    void signIn() {
        bool ok = false;
        account.signIn("Ana", [&](bool done, std::string) { ok = done; });
        server.answer(201, "{\"token\":\"" + kToken + "\"}");
        ASSERT_TRUE(ok);
    }
    // Gives the first line without its line break, or an empty string when the file cannot be
    // opened.
    std::string secretOnDisk() {
        std::ifstream in(folder.path() / PlayerSecret::kFileName);
        std::string secret;
        std::getline(in, secret);
        return secret;
    }
    bool logHolds(const std::string& text) {
        for (const std::string& line : log.lines()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST(OnlineClient, SignInSendsTheNameAndAKeptPrivateSecretAndKeepsTheTokenOutOfTheLog) {
    Client c;
    // The sign-in below ends in Success, so finding Canceled unchanged after the call shows that
    // the callback has not run yet.
    SignInStatus status = SignInStatus::Canceled;
    c.services.authenticate("Ana", [&](SignInStatus s) { status = s; });
    ASSERT_EQ(c.server.sent.size(), 1u);
    EXPECT_EQ(status, SignInStatus::Canceled) << "an answer never comes inside the call";
    const std::string secret = c.secretOnDisk();
    ASSERT_EQ(secret.size(), 64u);
    struct stat info {};
    ASSERT_EQ(::stat((c.folder.path() / PlayerSecret::kFileName).c_str(), &info), 0);
    // The mask drops the file type and keeps the permission bits; 0600 lets the owner alone read
    // and write the secret.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The reference is to the one request FakeTransport keeps as last answered, so it must be
    // checked before the next answer() overwrites it.
    const HttpRequest& request = c.server.answer(201, "{\"token\":\"" + kToken + "\"}");
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/v1/players");
    EXPECT_EQ(request.body, "{\"name\":\"Ana\",\"secret\":\"" + secret + "\"}");
    EXPECT_EQ(status, SignInStatus::Success);
    EXPECT_TRUE(c.services.isSignedIn());

    // The score report carries the token; the next sign-in the same secret.
    bool reported = false;
    c.services.reportScore(1234, "radarline.campaign.points", [&](bool ok) { reported = ok; });
    const HttpRequest& report = c.server.answer(200, "{\"points\":1234,\"rank\":1,\"reported\":true}");
    EXPECT_EQ(report.path, "/v1/boards/campaign/scores");
    EXPECT_EQ(report.body, "{\"points\":1234}");
    EXPECT_EQ(report.bearerToken, kToken);
    EXPECT_TRUE(reported);
    c.services.signOut();
    // The flag is still true from the score above, so the false checked next can only come from a
    // callback run inside this call.
    c.services.reportScore(5, "x", [&](bool ok) { reported = ok; });
    EXPECT_FALSE(reported) << "signed out, nothing is sent";
    EXPECT_EQ(c.server.sent.size(), 2u);
    c.services.authenticate("Ana", {});
    EXPECT_NE(c.server.sent.back().body.find(secret), std::string::npos)
        << "a new secret would lose the name";
    // Searched last, so that the log of the sign-in, the score report and the sign-out is covered.
    EXPECT_FALSE(c.logHolds(kToken));
    EXPECT_FALSE(c.logHolds(secret));
}

TEST(OnlineClient, ARefusedOrUnansweredSignInFailsWithTheReason) {
    struct Case {
        int status;
        std::string body;
        std::string trouble;
    };
    // Status 0 stands for no answer at all. For 409, 0 and 429 the client has wording of its own;
    // the 400 passes on the server's text with its line break turned into a space. A 200 whose
    // body cannot be read fails as well.
    for (const Case& k :
         {Case{409, "{\"error\":\"that name is taken\"}", "The name Ana is another player's."},
          Case{0, "", "The server does not answer."},
          Case{429, "{\"error\":\"slow down\"}", "The server is busy; try again in a minute."},
          Case{200, "not json", "The server answered 200."},
          Case{400, "{\"error\":\"bad\\nname\"}", "bad name"}}) {
        Client c;
        // Starts true, so a callback that never ran would fail the test.
        bool ok = true;
        std::string trouble;
        c.account.signIn("Ana", [&](bool done, std::string why) {
            ok = done;
            trouble = why;
        });
        c.server.answer(k.status, k.body);
        EXPECT_FALSE(ok) << k.status;
        EXPECT_EQ(trouble, k.trouble) << k.status;
        EXPECT_FALSE(c.account.signedIn());
    }
}

TEST(OnlineClient, ADamagedSecretFileIsKeptAndRefusedRatherThanReplaced) {
    Client c;
    {
        // The inner block closes the stream, which writes the text out before signIn reads the
        // file.
        std::ofstream out(c.folder.path() / PlayerSecret::kFileName);
        out << "not a secret\n";
    }
    bool ok = true;
    c.account.signIn("Ana", [&](bool done, std::string) { ok = done; });
    // The refusal comes inside the call, with nothing sent. The file keeps its text, so whatever
    // can still be saved of the old secret is not lost.
    EXPECT_FALSE(ok);
    EXPECT_TRUE(c.server.sent.empty());
    EXPECT_EQ(c.secretOnDisk(), "not a secret");
}

TEST(OnlineClient, TodaysChallengeComesFromTheServerOrTheGameSaysWhyNot) {
    Client c;
    std::optional<DailyChallenge> challenge;
    std::string error;
    auto ask = [&] {
        c.daily.today([&](std::optional<DailyChallenge> got, std::string why) {
            challenge = got;
            error = why;
        });
    };
    ask();
    c.server.answer(200, "{\"day\":20824,\"seed\":5971242053280124,\"level\":11,\"date\":\"2027-01-06\"}");
    ASSERT_TRUE(challenge);
    // The seed needs more than 32 bits, so this also shows that it is not cut short on the way.
    EXPECT_EQ(*challenge, (DailyChallenge{20824, 5971242053280124ull, 11, "2027-01-06"}));
    // The good challenge is still held when the first of these is asked for, so the callback must
    // hand over an empty one. Status 200 is not enough by itself: a body with a negative or
    // fractional seed and no date gives no challenge either.
    for (const auto& [status, body] :
         std::vector<std::pair<int, std::string>>{{0, ""},
                                                  {500, "{\"error\":\"the store failed\"}"},
                                                  {200, "{\"day\":1,\"seed\":-4,\"level\":3}"},
                                                  {200, "{\"day\":1,\"seed\":1.5,\"level\":3}"}}) {
        ask();
        c.server.answer(status, body);
        EXPECT_FALSE(challenge) << body;
        EXPECT_FALSE(error.empty()) << body;
    }
}

TEST(OnlineClient, ARunIsHandedInSignedInAndTheBoardsAnswerIsTheResult) {
    Client c;
    const DailyChallenge challenge{20824, 1, 11, "2027-01-06"};
    std::optional<DailySubmission> result;
    // The run is claimed at 38 points; the answer below says 40, and that is what the result must
    // show.
    c.daily.submit(challenge, "#! version 0.1.0\n1 frame 0.02\n", 38, [&](DailySubmission s) { result = s; });
    // Not signed in yet: the player's name signs in first.
    ASSERT_EQ(c.server.sent.size(), 1u);
    EXPECT_EQ(c.server.sent[0].path, "/v1/players");
    // Answering the sign-in runs its callback, which sends the run at once, so the next answer()
    // already finds the run waiting.
    c.server.answer(201, "{\"token\":\"" + kToken + "\"}");
    const HttpRequest& run = c.server.answer(200, "{\"points\":40,\"rank\":3,\"counted\":true}");
    EXPECT_EQ(run.path, "/v1/daily/20824/runs");
    EXPECT_EQ(run.body, "#! version 0.1.0\n1 frame 0.02\n");
    EXPECT_EQ(run.bearerToken, kToken);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ranked);
    EXPECT_EQ(result->points, 40) << "the board's points, not the claim";
    EXPECT_EQ(result->rank, 3);
    EXPECT_TRUE(result->counted);

    struct Case {
        int status;
        std::string body;
        bool ranked;
        bool counted;
        std::string message;
    };
    // The account is still signed in, so each run takes a single answer. A run can be ranked
    // without being counted, and that needs no message. A 422 is a refusal with the server's
    // reason, while a busy or silent server only leaves the run unranked; in these failures
    // counted stays true.
    for (const Case& k : {Case{200, "{\"points\":12,\"rank\":1,\"counted\":false}", true, false, ""},
                          Case{422, "{\"error\":\"the claimed points are not the replay's (12)\"}", false,
                               true, "Refused: the claimed points are not the replay's (12)"},
                          Case{503, "{\"error\":\"busy\"}", false, true,
                               "Not ranked: The server is busy; try again in a minute."},
                          Case{0, "", false, true, "Not ranked: The server does not answer."}}) {
        c.daily.submit(challenge, "x", 1, [&](DailySubmission s) { result = s; });
        c.server.answer(k.status, k.body);
        EXPECT_EQ(result->ranked, k.ranked) << k.body;
        EXPECT_EQ(result->counted, k.counted) << k.body;
        EXPECT_EQ(result->message, k.message) << k.body;
    }
}

TEST(OnlineClient, ARunOfAPlayerWithNoNameOrARefusedSignInIsNotSent) {
    Client c;
    c.name.clear();
    std::optional<DailySubmission> result;
    // With an empty name there is nobody to sign in, so the result comes inside the call and no
    // request goes out.
    c.daily.submit(DailyChallenge{}, "x", 1, [&](DailySubmission s) { result = s; });
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ranked);
    EXPECT_TRUE(c.server.sent.empty());
    c.name = "Ana";
    c.daily.submit(DailyChallenge{}, "x", 1, [&](DailySubmission s) { result = s; });
    // The refused sign-in ends the submission: its reason becomes the message, and the one request
    // sent is the sign-in, not the run.
    c.server.answer(409, "{\"error\":\"taken\"}");
    EXPECT_EQ(result->message, "Not ranked: The name Ana is another player's.");
    EXPECT_EQ(c.server.sent.size(), 1u);
}

TEST(OnlineClient, TheScoresScreenShowsTheBoardsTheirRanksAndThePlayersOwn) {
    Client c;
    c.signIn();
    // This id opens the daily board, so the first answer has to be the day's challenge: its day
    // number goes into the board's path and its date into the title.
    c.services.showLeaderboard("radarline.campaign.points");
    EXPECT_EQ(c.services.openScreen()->status, "Loading the board...");
    c.server.answer(200, "{\"day\":20824,\"seed\":1,\"level\":11,\"date\":\"2027-01-06\"}");
    const HttpRequest& top = c.server.answer(
        200, "{\"board\":\"daily/20824\",\"entries\":[{\"rank\":1,\"player\":\"Bo\",\"points\":2210},"
             "{\"rank\":1,\"player\":\"Cy\",\"points\":2210},{\"rank\":3,\"player\":\"Di\",\"points\":7}],"
             "\"total\":57}");
    EXPECT_EQ(top.path, "/v1/boards/daily/20824?limit=10");
    // The second request asks for the ranks round the signed-in player. Ana's entry in it gives
    // ownRank 12, while the view's entries remain the three of the top list.
    const HttpRequest& around = c.server.answer(
        200, "{\"entries\":[{\"rank\":11,\"player\":\"Ed\",\"points\":5},{\"rank\":12,\"player\":\"Ana\","
             "\"points\":4},{\"rank\":13,\"player\":\"Fa\",\"points\":3}],\"total\":57}");
    EXPECT_EQ(around.path, "/v1/boards/daily/20824?around=Ana&k=2");
    auto view = c.services.openScreen();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->title, "DAILY 2027-01-06");
    EXPECT_TRUE(view->status.empty());
    EXPECT_EQ(view->total, 57);
    EXPECT_EQ(view->ownRank, 12);
    EXPECT_TRUE(view->watchable);
    ASSERT_EQ(view->entries.size(), 3u);
    EXPECT_EQ(view->entries[1].rank, 1) << "a tie shares its rank";

    // The week of 2027-01-06 and the campaign; a board's answer that comes after another board was
    // opened is dropped.
    c.services.showLeaderboard("weekly");
    // Each of these two calls queues a request for the top and one for the ranks round Ana, four
    // in all. The 200 and the 404 that follow therefore go to the weekly pair, and the fourth
    // request from the end is the weekly top.
    c.services.showLeaderboard("campaign");
    c.server.answer(200, "{\"entries\":[{\"rank\":1,\"player\":\"Old\",\"points\":1}],\"total\":1}");
    c.server.answer(404, "{\"error\":\"none\"}");
    EXPECT_EQ(c.server.sent[c.server.sent.size() - 4].path, "/v1/boards/weekly/2027-W01?limit=10");
    const HttpRequest& campaign =
        c.server.answer(200, "{\"entries\":[{\"rank\":1,\"player\":\"Bo\",\"points\":99}],\"total\":1}");
    EXPECT_EQ(campaign.path, "/v1/boards/campaign?limit=10");
    // A player without an entry is no failure: the board still shows, with an own rank of 0.
    c.server.answer(404, "{\"error\":\"Ana has no entry\"}");
    view = c.services.openScreen();
    EXPECT_EQ(view->entries.size(), 1u);
    // Seeing Bo and not Old proves that the late weekly answer did not overwrite the campaign
    // board.
    EXPECT_EQ(view->entries[0].player, "Bo");
    EXPECT_EQ(view->ownRank, 0);
    EXPECT_FALSE(view->watchable);

    // A server that falls silent, or answers nonsense, is said on the screen.
    c.services.showLeaderboard("daily");
    c.server.answer(0);
    EXPECT_EQ(c.services.openScreen()->status, "The server does not answer.");
    c.services.showLeaderboard("daily");
    // A rank that is a word makes the entry unreadable, and an object without entries is no board,
    // so status 200 still ends in a message.
    c.server.answer(200, "{\"entries\":[{\"rank\":\"one\"}]}");
    c.server.answer(200, "{}");
    EXPECT_EQ(c.services.openScreen()->status, "The server answered 200.");
    c.services.closeScreen();
    EXPECT_FALSE(c.services.openScreen());
}

TEST(OnlineClient, WatchFetchesTheRecordingOfTheDailyBoardsEntry) {
    Client c;
    // Nobody is signed in, so no request for the ranks round a player follows the top list, and
    // the next answer already belongs to the recording.
    c.services.showLeaderboard("daily");
    c.server.answer(200, "{\"day\":20823,\"seed\":1,\"level\":11,\"date\":\"2027-01-05\"}");
    c.server.answer(200, "{\"entries\":[{\"rank\":1,\"player\":\"Bo b\",\"points\":9}]}");
    std::optional<std::string> recording;
    std::string error;
    const LeaderboardEntry entry = c.services.openScreen()->entries[0];
    c.services.watchEntry(entry, [&](std::optional<std::string> r, std::string e) {
        recording = r;
        error = e;
    });
    const HttpRequest& request = c.server.answer(200, "#! version 0.1.0\n");
    // The space in the name must be escaped as %20, or it would break the path.
    EXPECT_EQ(request.path, "/v1/daily/20823/runs/Bo%20b/recording");
    EXPECT_EQ(recording, "#! version 0.1.0\n");
    c.services.watchEntry(entry, [&](std::optional<std::string> r, std::string e) {
        recording = r;
        error = e;
    });
    // The callback must clear the recording fetched before, and the player reads a full sentence
    // in place of the server's short error.
    c.server.answer(403, "{\"error\":\"open day\"}");
    EXPECT_FALSE(recording);
    EXPECT_EQ(error, "Today's runs can be watched once the day is over.");
    EXPECT_TRUE(c.services.openScreen()->watchOwnOnly) << "today's board: the player's own run";

    // Yesterday's board: the day before's entries and runs, every one of them to watch.
    c.services.showLeaderboard("yesterday");
    // The day is already known from the first board, so the top list is the first request: 20823 -
    // 1 = 20822. This answer carries no date, so the title's 2027-01-04 has to be worked out from
    // the day.
    const HttpRequest& top =
        c.server.answer(200, "{\"entries\":[{\"rank\":1,\"player\":\"Cy\",\"points\":4}]}");
    EXPECT_EQ(top.path, "/v1/boards/daily/20822?limit=10");
    const auto view = c.services.openScreen();
    EXPECT_EQ(view->title, "DAILY 2027-01-04");
    EXPECT_TRUE(view->watchable);
    EXPECT_FALSE(view->watchOwnOnly);
    c.services.watchEntry(view->entries[0], [&](std::optional<std::string> r, std::string e) {
        recording = r;
        error = e;
    });
    EXPECT_EQ(c.server.answer(200, "#! day 20822\n").path, "/v1/daily/20822/runs/Cy/recording");
    EXPECT_EQ(recording, "#! day 20822\n");
}

TEST(OnlineClient, IsoWeeksFollowTheThursdayRule) {
    // Days since 1970-01-01: 2027-01-04 (Monday of week 1), 2027-01-03 (Sunday, 2026's week 53),
    // 2026-12-31, 2020-12-31 (2020 had 53 weeks), 2021-01-01 (week 53 of 2020), 1970-01-01.
    for (const auto& [day, week] : std::vector<std::pair<long long, std::string>>{{20822, "2027-W01"},
                                                                                  {20821, "2026-W53"},
                                                                                  {20818, "2026-W53"},
                                                                                  {18627, "2020-W53"},
                                                                                  {18628, "2020-W53"},
                                                                                  {18632, "2021-W01"},
                                                                                  {0, "1970-W01"}}) {
        // A week belongs to the year its Thursday falls in. Day 20821 is a Sunday whose Thursday
        // is 20818, 2026-12-31, hence 2026-W53; the next day starts a week whose Thursday is
        // 2027-01-07, hence 2027-W01. Day 0 is itself a Thursday.
        EXPECT_EQ(isoWeekOf(day), week) << day;
    }
}

TEST(OnlineClient, ServerAddressesArePlainHttpToOneHostAndPort) {
    struct Case {
        std::string text;
        std::string origin;
    };
    // An empty origin marks a text that must be refused. A missing port becomes 80 and a lone
    // closing slash is dropped, but a path, a query, a user part, an empty host, an unclosed
    // bracket or a port outside 1 to 65535 is refused.
    for (const Case& k :
         {Case{"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
          Case{"http://game.example/", "http://game.example:80"},
          Case{"http://[::1]:9000", "http://[::1]:9000"}, Case{"https://a:1", ""}, Case{"http://a:1/v1", ""},
          Case{"http://a:0", ""}, Case{"http://a:65536", ""}, Case{"http://a:", ""}, Case{"http://:80", ""},
          Case{"http://a@b:1", ""}, Case{"http://a:1?x", ""}, Case{"ftp://a", ""}, Case{"http://[::1", ""}}) {
        auto parsed = ServerAddress::parse(k.text);
        if (k.origin.empty()) {
            EXPECT_TRUE(std::holds_alternative<std::string>(parsed)) << k.text;
        } else {
            ASSERT_TRUE(std::holds_alternative<ServerAddress>(parsed)) << k.text;
            EXPECT_EQ(std::get<ServerAddress>(parsed).origin(), k.origin);
        }
    }
}

TEST(OnlineClient, TheServerSettingIsTheFilesFirstLine) {
    testing::TempFolder folder;
    // No file gives monostate, which keeps "not set" apart from the string that a bad address
    // gives at the end of this test.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(ServerAddress::fromSetting(folder.path())));
    {
        std::ofstream out(folder.path() / ServerAddress::kSettingFile);
        // The carriage return of a Windows line ending must not count as part of the port, and the
        // second line is not read as an address.
        out << "http://127.0.0.1:8080\r\n# notes\n";
    }
    auto setting = ServerAddress::fromSetting(folder.path());
    ASSERT_TRUE(std::holds_alternative<ServerAddress>(setting));
    EXPECT_EQ(std::get<ServerAddress>(setting).port, 8080);
    {
        std::ofstream out(folder.path() / ServerAddress::kSettingFile);
        out << "https://elsewhere\n";
    }
    EXPECT_TRUE(std::holds_alternative<std::string>(ServerAddress::fromSetting(folder.path())));
}

TEST(OnlineClient, JsonAnswersAreReadStrictly) {
    // Twenty nested arrays are well-formed JSON, so refusing them shows a limit on depth below
    // twenty. Other cases are a key given twice, half of a surrogate pair and a raw control
    // character inside a string.
    for (const std::string& bad : std::vector<std::string>{
             "", "{", "{\"a\":1,}", "{\"a\":1}x", "{\"a\":1,\"a\":2}", "[1 2]", "\"\\ud800\"",
             "{\"a\":\"\x01\"}", std::string(20, '[') + std::string(20, ']'), "-", "01x"}) {
        EXPECT_FALSE(JsonValue::parse(bad)) << bad;
    }
    const auto v =
        JsonValue::parse(" {\"s\":\"\\u00e9\\ud83d\\ude00\\n\",\"n\":-12,\"f\":1.5,\"a\":[true,null]} ");
    ASSERT_TRUE(v);
    // The pair d83d and de00 is joined into one code point, written as the four bytes F0 9F 98 80;
    // 00e9 becomes C3 A9.
    EXPECT_EQ(v->stringAt("s"), "\xc3\xa9\xf0\x9f\x98\x80\n");
    EXPECT_EQ(v->wholeAt("n"), -12);
    // A fraction gives no value here and is not rounded.
    EXPECT_FALSE(v->wholeAt("f"));
    EXPECT_EQ(v->member("a")->items().size(), 2u);
    EXPECT_EQ(jsonQuoted("a\"b\\\n"), "\"a\\\"b\\\\\\u000a\"");
}

TEST(LeaderboardRows, TheBestThenAGapAndTheRanksRoundThePlayer) {
    LeaderboardView view;
    for (int i = 1; i <= 10; ++i) {
        view.entries.push_back({"P" + std::to_string(i), 100 - i, i});
    }
    auto names = [&](std::size_t rows) {
        std::vector<std::string> out;
        for (const LeaderboardRow& row : leaderboardRows(view, rows)) {
            out.push_back(row.name);
        }
        return out;
    };
    EXPECT_EQ(names(3), (std::vector<std::string>{"1.  P1", "2.  P2", "3.  P3"}));
    view.around = {{"P2", 98, 2}, {"P3", 97, 3}};
    // Ranks 2 and 3 already stand among the best four, so neither a gap nor a repeated row is
    // added.
    EXPECT_EQ(names(4).size(), 4u) << "the player among the best: no second line";
    view.around = {{"P40", 5, 40}, {"Ana", 4, 41}, {"P42", 3, 42}};
    // Of ten rows, three go to the ranks round the player and one to the gap, which leaves six for
    // the best.
    EXPECT_EQ(names(10), (std::vector<std::string>{"1.  P1", "2.  P2", "3.  P3", "4.  P4", "5.  P5", "6.  P6",
                                                   "...", "40.  P40", "41.  Ana", "42.  P42"}));
    // The gap row carries no entry, so code that uses a row must check for one first. Ana is at
    // index 8: six best, the gap, then P40.
    EXPECT_FALSE(leaderboardRows(view, 10)[6].entry);
    EXPECT_EQ(leaderboardRows(view, 10)[8].entry->player, "Ana");
    view.status = "The server does not answer.";
    // A status takes the place of the whole list, although the entries are still in the view.
    EXPECT_EQ(names(10), std::vector<std::string>{"The server does not answer."});
    view.status.clear();
    view.entries.clear();
    // The ranks round the player are still filled in here; without any best entries they are not
    // shown.
    EXPECT_EQ(names(10), std::vector<std::string>{"No scores yet"});
}

} // namespace
} // namespace radarline
