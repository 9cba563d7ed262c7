/*
 * Presses the menu's leaderboard buttons against a scripted GameServices and checks what the game
 * asked of it, showed and logged. A click travels through the engine to the menu, which calls
 * FakeServices; the fake notes the request as text and answers before returning, except for a
 * sign-in told to wait. Menu joins the fake to a GameRun and hands over the services before the
 * menu scene opens. Between clicks the tests change the fake's public fields to choose its next
 * answer, then read the labels and the list of calls.
 */
#include "GameRun.h"

#include "game/names/SceneNames.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

using testing::GameRun;

// A client that remembers what the game asked of it.
class FakeServices : public GameServices {
public:
    // One line per request, in the order made. isSignedIn, openScreen and closeScreen add no line,
    // so the game may ask them as often as it likes without upsetting the exact comparisons in the
    // tests.
    std::vector<std::string> calls;
    bool signedIn = false;
    bool reportsSucceed = true;
    // The open leaderboard as openScreen hands it out; empty means that none is open.
    // showLeaderboard fills it and closeScreen empties it.
    std::optional<LeaderboardView> screen;
    // A server's client answers a sign-in after the call, maybe after the menu is gone.
    bool answerLater = false;
    // The callback of a delayed sign-in, kept until a test calls it. It is filled only while
    // answerLater is set.
    std::function<void(SignInStatus)> later;
    // The view a server's client would give, when set.
    std::optional<LeaderboardView> online;

    void setDebugLogging(bool on) override { calls.push_back(on ? "debug on" : "debug off"); }
    void activate() override { calls.push_back("activate"); }
    void authenticate(const std::string& name, std::function<void(SignInStatus)> done) override {
        calls.push_back("sign in " + name);
        if (answerLater) {
            later = std::move(done);
            return;
        }
        // An empty name stands for a sign-in that was given up: it answers Canceled and leaves the
        // player signed out.
        signedIn = !name.empty();
        done(signedIn ? SignInStatus::Success : SignInStatus::Canceled);
    }
    void signOut() override {
        calls.push_back("sign out");
        signedIn = false;
    }
    bool isSignedIn() const override { return signedIn; }
    void showLeaderboard(const std::string& board) override {
        calls.push_back("show " + board);
        if (online) {
            // The screen is a copy that takes the requested board's name. online stays as the test
            // set it, so a change to it shows only after the next showLeaderboard.
            screen = online;
            screen->board = board;
            return;
        }
        screen.emplace();
        screen->board = board;
        screen->signedInAs = "Ana";
        // No ranks are given here, yet the labels are expected to read "1.  Ana" and "2.  Bojan".
        screen->entries = {{"Ana", 9000}, {"Bojan", 120}};
    }
    void reportScore(std::int64_t score, const std::string& board, std::function<void(bool)> done) override {
        calls.push_back("report " + std::to_string(score) + " to " + board);
        done(reportsSucceed);
    }
    std::optional<LeaderboardView> openScreen() const override { return screen; }
    void closeScreen() override { screen.reset(); }
    // A run's recording is the player's name, or the error when one is set.
    std::string watchError;
    void watchEntry(const LeaderboardEntry& entry,
                    std::function<void(std::optional<std::string>, std::string)> done) override {
        calls.push_back("watch " + entry.player);
        if (!watchError.empty()) {
            // The callback gets either a recording with an empty error, or no recording and the
            // error's text.
            done(std::nullopt, watchError);
        } else {
            done("recording of " + entry.player, {});
        }
    }
};

// The run's game keeps a pointer to services. Members are destroyed in reverse order, so services
// has to stay declared before run to outlive it. The watchRun callback captures this, so a Menu
// must stay where it was built.
struct Menu {
    FakeServices services;
    GameRun run;
    // What the runner was handed to show, and the failure it reports when one is set.
    std::vector<std::string> watched;
    std::string showTrouble;
    explicit Menu(bool canWatch = false) {
        run.game.services = &services;
        if (canWatch) {
            run.game.watchRun = [this](const std::string& player, const std::string& recording,
                                       std::function<void(std::string)> failed) {
                // Noted before the failure is reported, so a run that could not be shown still
                // appears in watched.
                watched.push_back(player + ": " + recording);
                if (!showTrouble.empty()) {
                    failed(showTrouble);
                }
            };
        }
        run.game.settings.leaderboardId = "board-7";
        run.open(scene_names::kMenu);
        // The fraction tells cutting from rounding: 1234.9 has to be reported as 1234, not 1235.
        run.state().Points = 1234.9f;
        // Opening the menu may already have called the services; from here the list holds only
        // what the test's own clicks cause.
        services.calls.clear();
    }
    bool logged(const std::string& line) {
        return std::find(run.log.lines().begin(), run.log.lines().end(), line) != run.log.lines().end();
    }
};

TEST(Leaderboard, AScoreIsTheCampaignsPointsAndGoesOnlyWhileSignedIn) {
    Menu m;
    m.run.click("btnSendScore");
    EXPECT_TRUE(m.services.calls.empty()) << "signed out: nothing sent, nothing logged";
    EXPECT_FALSE(m.logged("Update Score Fail"));

    m.run.click("btnLogIn");
    EXPECT_TRUE(m.logged("Login Sucess"));
    m.run.click("btnSendScore");
    m.services.reportsSucceed = false;
    m.run.state().Points = 50;
    m.run.click("btnSendScore");
    // The send made while signed out left no line, and the failed report is listed like the
    // successful one. "Player" is the name the menu offers in a fresh folder.
    EXPECT_EQ(m.services.calls,
              (std::vector<std::string>{"sign in Player", "report 1234 to board-7", "report 50 to board-7"}));
    EXPECT_TRUE(m.logged("Update Score Success"));
    EXPECT_TRUE(m.logged("Update Score Fail"));
}

TEST(Leaderboard, SigningOutReallySignsOutAndAFailedSignInIsLogged) {
    Menu m;
    m.run.click("btnLogIn");
    m.run.click("btnLogOut");
    EXPECT_FALSE(m.services.signedIn);
    m.run.click("btnSendScore");
    // The last send came after signing out, so the list ends with "sign out".
    EXPECT_EQ(m.services.calls, (std::vector<std::string>{"sign in Player", "sign out"}));

    m.run.state().PlayerName = "";
    m.run.click("btnLogIn");
    EXPECT_TRUE(m.logged("Login failed"));
}

TEST(Leaderboard, TheScreenListsTheClientsScoresInOrderUntilClosed) {
    Menu m;
    // The closed canvas is inactive and find() would miss it, hence anyObject.
    EXPECT_FALSE(m.run.anyObject("canvasLeaderboard").activeSelf());
    m.run.click("btnLeaderboard");
    EXPECT_EQ(m.services.calls, std::vector<std::string>{"show board-7"});
    EXPECT_TRUE(m.run.anyObject("canvasLeaderboard").activeSelf());
    EXPECT_EQ(m.run.labelText("txtRank1"), "1.  Ana");
    EXPECT_EQ(m.run.labelText("txtScore1"), "9,000");
    EXPECT_EQ(m.run.labelText("txtRank2"), "2.  Bojan");
    EXPECT_EQ(m.run.labelText("txtRank3"), "");
    m.run.click("btnCloseLeaderboard");
    EXPECT_FALSE(m.run.anyObject("canvasLeaderboard").activeSelf());
    // Hiding the canvas is not enough: the client has to be told through closeScreen, which
    // empties its screen.
    EXPECT_FALSE(m.services.screen.has_value());
}

TEST(Leaderboard, AServersBoardsShowTheirRanksThePlayersOwnAndSwitch) {
    Menu m;
    LeaderboardView view;
    view.title = "DAILY 2027-01-06";
    view.signedInAs = "Ana";
    view.boards = {"daily", "yesterday", "weekly", "campaign"};
    view.entries = {{"Bo", 2210, 1}, {"Cy", 2210, 1}};
    // The ranks jump from 1 to 11, so the lines run Bo, Cy, "...", Ed, Ana: the gap takes the
    // third line and the player's own entry lands on the fifth.
    view.around = {{"Ed", 5, 11}, {"Ana", 4, 12}};
    view.ownRank = 12;
    view.total = 57;
    m.services.online = view;
    m.run.click("btnLeaderboard");
    m.run.step();
    EXPECT_EQ(m.run.labelText("txtLeaderboardTitle"), "DAILY 2027-01-06");
    EXPECT_EQ(m.run.labelText("txtSignedIn"), "Signed in as Ana  -  rank 12 of 57");
    EXPECT_EQ(m.run.labelText("txtRank2"), "1.  Cy") << "a tie shares its rank";
    EXPECT_EQ(m.run.labelText("txtRank3"), "...");
    EXPECT_EQ(m.run.labelText("txtRank5"), "12.  Ana");
    EXPECT_EQ(m.run.labelText("txtScore5"), "4");
    EXPECT_TRUE(m.run.anyObject("btnBoardWeekly").activeSelf());
    m.run.click("btnBoardCampaign");
    // The button asks for the board by its own name, not for the "board-7" of the settings.
    EXPECT_EQ(m.services.calls.back(), "show campaign");

    m.services.online->status = "The server does not answer.";
    // around still holds Ed and Ana, yet the second line must come out blank: a status takes the
    // place of the whole list.
    m.services.online->entries.clear();
    m.run.click("btnBoardDaily");
    m.run.step();
    EXPECT_EQ(m.run.labelText("txtRank1"), "The server does not answer.");
    EXPECT_EQ(m.run.labelText("txtRank2"), "");
}

TEST(Leaderboard, WatchOffersTodaysOwnRunAndEveryRunOfADayOverAndHandsTheRecordingOn) {
    LeaderboardView view;
    // Lower case on purpose: the entry is "Ana", and the two must still be taken for the same
    // player.
    view.signedInAs = "ana";
    view.boards = {"daily", "yesterday", "weekly", "campaign"};
    view.entries = {{"Bo", 2210, 1}, {"Ana", 900, 2}};
    view.watchable = true;
    view.watchOwnOnly = true;
    {
        // A runner that cannot show runs offers no WATCH.
        Menu m;
        m.services.online = view;
        m.run.click("btnLeaderboard");
        m.run.step();
        EXPECT_FALSE(m.run.anyObject("btnWatch2").activeSelf());
    }
    Menu m(true);
    m.services.online = view;
    m.run.click("btnLeaderboard");
    m.run.step();
    EXPECT_FALSE(m.run.anyObject("btnWatch1").activeSelf()) << "another player's run of a day still open";
    ASSERT_TRUE(m.run.anyObject("btnWatch2").activeSelf()) << "the player's own, whatever the letters' case";
    EXPECT_FALSE(m.run.anyObject("btnWatch3").activeSelf()) << "no entry on that line";
    m.run.click("btnWatch2");
    // The click asks the client for the entry's recording, the client answers with "recording of
    // Ana", and the runner receives it together with the player's name.
    EXPECT_EQ(m.watched, std::vector<std::string>{"Ana: recording of Ana"});

    // A day that is over: every run.
    m.services.online->watchOwnOnly = false;
    m.run.click("btnBoardYesterday");
    m.run.step();
    EXPECT_EQ(m.services.calls.back(), "show yesterday");
    ASSERT_TRUE(m.run.anyObject("btnWatch1").activeSelf());
    // Here the client has no recording to give, and its error must replace the signed-in line.
    m.services.watchError = "The server does not answer.";
    m.run.click("btnWatch1");
    m.run.step();
    EXPECT_EQ(m.run.labelText("txtSignedIn"), "The server does not answer.");
    m.services.watchError.clear();
    // The other way to fail: the recording arrives and is handed on, but the runner cannot show
    // it. Its message must reach the same label.
    m.showTrouble = "The recording's header is malformed.";
    m.run.click("btnWatch1");
    m.run.step();
    EXPECT_EQ(m.watched.back(), "Bo: recording of Bo");
    EXPECT_EQ(m.run.labelText("txtSignedIn"), "The recording's header is malformed.");

    // A board whose runs cannot be watched.
    m.services.online->watchable = false;
    m.run.click("btnBoardWeekly");
    m.run.step();
    EXPECT_FALSE(m.run.anyObject("btnWatch1").activeSelf());
}

TEST(Leaderboard, ASignInAnsweredAfterTheMenuIsGoneIsStillLogged) {
    Menu m;
    m.services.answerLater = true;
    m.run.click("btnLogIn");
    // Calling an empty std::function throws, so the test stops here if no callback was kept.
    ASSERT_TRUE(m.services.later);
    m.run.open(scene_names::kInstructions);
    // The menu scene has been replaced by now, so the callback may rely only on things that
    // outlive the scene, such as the log.
    m.services.later(SignInStatus::Success);
    EXPECT_TRUE(m.logged("Login Sucess"));
}

TEST(Leaderboard, BackClosesTheScreenBeforeItLeavesTheGame) {
    Menu m;
    m.run.click("btnLeaderboard");
    m.run.engine.input().setBackPressed();
    m.run.step();
    EXPECT_FALSE(m.run.engine.quitRequested());
    EXPECT_FALSE(m.services.screen.has_value());
    // The press closes the client's screen within its own frame; the canvas is checked only after
    // one more, when the menu has had a frame to see that no screen is open.
    m.run.step();
    EXPECT_FALSE(m.run.anyObject("canvasLeaderboard").activeSelf());
    m.run.engine.input().setBackPressed();
    // With no leaderboard open, the same key now asks the engine to quit.
    m.run.step();
    EXPECT_TRUE(m.run.engine.quitRequested());
}

} // namespace
} // namespace radarline
