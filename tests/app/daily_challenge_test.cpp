/*
 * Plays the daily challenge from menu to result and back in a headless game session. Window wraps
 * each engine frame in the recorder's two calls, and the finished recording goes to
 * FixedChallenge, which replays it through the proof and answers at once. The tests click buttons
 * through the UI queue and check that the campaign's own level, points and money return
 * afterwards, whether the battle is finished or abandoned. The last test covers the offline
 * service, which needs no game.
 */
#include "engine/storage/TempFolder.h"

#include "app/DailyRunRecorder.h"
#include "app/GameSession.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"
#include "game/names/SceneNames.h"
#include "game/names/WidgetNames.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"
#include "proof/RunProof.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

// The challenge the proof's fixture scores in, handed out as a server would.
class FixedChallenge : public DailyChallengeService {
public:
    // Day 20819 counted from 1970-01-01 is 2027-01-01. The 12 is the level that the battle must
    // start at.
    DailyChallenge challenge{20819, 1, 12, "2027-01-01"};
    std::string submitted;

    void today(std::function<void(std::optional<DailyChallenge>, std::string)> done) override {
        done(challenge, {});
    }
    // Keeps the recording for the tests to compare, and takes the points from the proof, not from
    // the caller; the caller's figure only has to agree. The rank is a fixed 3, which the result
    // screen's label is checked against.
    void submit(const DailyChallenge&, const std::string& recording, long long points,
                std::function<void(DailySubmission)> done) override {
        submitted = recording;
        const ProofResult proof = proveRun(recording, challenge, ProofBudget{});
        DailySubmission answer;
        answer.ranked = proof.accepted;
        answer.points = proof.points;
        answer.rank = 3;
        answer.message = proof.reason;
        EXPECT_EQ(proof.points, points);
        done(answer);
    }
};

// The game as a window plays it: frames of a display's length, the player's touches and keys in the
// engine's input as a backend writes them, and the daily recorder around each frame.
struct Window {
    // The order of the members matters: the session is built from the folder, audio, log and URL
    // opener, and the recorder from the session's game, so each must come after what it uses.
    testing::TempFolder folder;
    HeadlessAudio audio;
    DebugLog log;
    LoggingUrlOpener urls{log};
    GameSession session{PlatformServices{audio, urls, log, folder.path(), NumberLocale{}}, 99};
    DailyRunRecorder recorder{session.game()};
    FixedChallenge service;

    Window() { session.game().dailyChallenges = &service; }

    Engine& engine() { return session.engine(); }
    // The touches are replaced each frame, so a call without them means no finger on the screen.
    // The recorder is told the same frame length as the engine, since the recording has to replay
    // with it.
    void frame(std::vector<Touch> touches = {}) {
        engine().input().setTouches(std::move(touches));
        recorder.beforeFrame(engine());
        engine().frame(1.0f / 60);
        recorder.afterFrame(engine(), 1.0f / 60);
    }
    Vec2 centreOf(const std::string& object) {
        const Rect r = UiSystem::screenRect(*engine().scene().find(object), engine().screen());
        return (r.min + r.max) * 0.5f;
    }
    std::string label(const std::string& object) {
        return engine().scene().find(object)->get<TextLabel>()->text;
    }
};

TEST(DailyChallenge, APlayedBattleIsRecordedProvedAndLeavesTheCampaignAsItWas) {
    Window w;
    ASSERT_FALSE(w.session.applySets({{"Level", "7"}, {"Points", "1234"}, {"Money", "4000"}}));
    ASSERT_FALSE(w.session.start(std::string(scene_names::kMenu)));
    // Half an hour in the menu first (its draws, its clock): the battle still plays as the proof's
    // fresh run of it does.
    for (int i = 0; i < 7200; ++i) {
        // 7200 frames of 0.25 s make 1800 s. These go straight to the engine, past the recorder.
        w.engine().frame(0.25f);
    }
    w.frame();
    // The click only waits in the queue here; the frames that follow handle it and bring the
    // battle scene in.
    w.engine().ui().enqueue({UiAction::Kind::Click, "btnDailyChallenge", 0, {}});
    w.frame();
    w.frame();
    ASSERT_EQ(w.engine().scene().name(), scene_names::kBattle);
    EXPECT_EQ(w.session.game().state.Level, 12);
    EXPECT_EQ(w.session.game().state.Money, 25000);

    // Rolls the sight about with the keys and taps FIRE with a thumb, the way the steering fixture
    // does, at a display's 60 frames a second.
    int frames = 0;
    // At 60 frames a second, the limit of 6000 frames is 100 seconds of play.
    int firstFire = 0;
    while (!w.session.game().daily.result && frames < 6000) {
        ++frames;
        // A cycle is 150 frames: the axes are held while the phase is below 40, then let go, and
        // the tap comes at 60 and 61. Horizontal flips each cycle, while vertical tests frames %
        // 450 < 225, so cycles starting at 0, 150 and 300 give 0.5, 0.5 and -0.5.
        const int phase = frames % 150;
        w.engine().input().setAxis("Horizontal", phase < 40 ? (frames % 300 < 150 ? 1.0f : -1.0f) : 0.0f);
        w.engine().input().setAxis("Vertical", phase < 40 ? (frames % 450 < 225 ? 0.5f : -0.5f) : 0.0f);
        std::vector<Touch> touches;
        if (phase == 60 || phase == 61) {
            const Vec2 fire = w.centreOf(widget_names::kFireButton);
            // One tap takes two frames with the same finger id, Began and then Ended at the same
            // spot; the frame after has no touch.
            touches.push_back(Touch{1, fire, {}, phase == 60 ? TouchPhase::Began : TouchPhase::Ended});
            firstFire = firstFire == 0 ? frames : firstFire;
        }
        w.frame(std::move(touches));
    }
    const auto& daily = w.session.game().daily;
    ASSERT_TRUE(daily.result) << "the day did not end";
    EXPECT_GT(firstFire, 0);
    EXPECT_LT(w.session.game().state.Ammo, 60) << "the thumb's taps fired nothing";
    EXPECT_GT(daily.result->points, 0) << "a run with no points would prove nothing of the shots";
    ASSERT_FALSE(daily.recording.empty());
    EXPECT_NE(daily.recording.find("#! points " + std::to_string(daily.result->points) + "\n"),
              std::string::npos);
    // This is 1/60 as a float prints it, the length that Window::frame passes.
    EXPECT_NE(daily.recording.find(" frame 0.016666668\n"), std::string::npos) << "frame lengths are missing";

    // The result screen sends the run; the board proves it with the points the player saw.
    w.frame();
    ASSERT_EQ(w.engine().scene().name(), scene_names::kDailyResult);
    EXPECT_EQ(w.label("txtDailyPoints"), std::to_string(daily.result->points));
    EXPECT_EQ(w.label("txtDailyRank"), "RANK 3 OF THE DAY") << w.label("txtDailyRank");
    // Sent unchanged: the text handed in must equal the recorder's, byte for byte.
    EXPECT_EQ(w.service.submitted, daily.recording);

    // And back to the menu with the campaign as it was.
    w.engine().ui().enqueue({UiAction::Kind::Click, "btnDailyMenu", 0, {}});
    w.frame();
    w.frame();
    ASSERT_EQ(w.engine().scene().name(), scene_names::kMenu);
    EXPECT_EQ(w.session.game().state.Level, 7);
    EXPECT_EQ(w.session.game().state.Points, 1234);
    EXPECT_EQ(w.session.game().state.Money, 4000);
    // The challenge must be cleared too, or the game would still hold a day in progress beside the
    // restored campaign.
    EXPECT_FALSE(w.session.game().daily.challenge);
}

TEST(DailyChallenge, LeftFromThePausePanelItRanksNothingAndGivesTheCampaignBack) {
    Window w;
    ASSERT_FALSE(w.session.applySets({{"Level", "7"}, {"Money", "4000"}}));
    ASSERT_FALSE(w.session.start(std::string(scene_names::kMenu)));
    w.frame();
    w.engine().ui().enqueue({UiAction::Kind::Click, "btnDailyChallenge", 0, {}});
    w.frame();
    w.frame();
    ASSERT_EQ(w.engine().scene().name(), scene_names::kBattle);
    for (int i = 0; i < 100; ++i) {
        w.frame();
    }
    // Losing the focus is how this test gets to the pause panel, whose button is clicked next.
    w.engine().input().setFocusLost();
    w.frame();
    w.engine().ui().enqueue({UiAction::Kind::Click, "btnMainMenu", 0, {}});
    w.frame();
    w.frame();
    ASSERT_EQ(w.engine().scene().name(), scene_names::kMenu);
    EXPECT_EQ(w.session.game().state.Level, 7);
    EXPECT_EQ(w.session.game().state.Money, 4000);
    EXPECT_FALSE(w.session.game().daily.challenge);
    EXPECT_TRUE(w.session.game().daily.recording.empty());
    // FixedChallenge stores whatever it is handed, so an empty string here shows that no recording
    // reached it.
    EXPECT_TRUE(w.service.submitted.empty()) << "an abandoned battle was handed in";
}

TEST(DailyChallenge, OfflineTheDayIsDerivedFromTheDateAndNotRanked) {
    const auto a = OfflineDailyChallenges::challengeOf(20819);
    const auto b = OfflineDailyChallenges::challengeOf(20820);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->date, "2027-01-01");
    EXPECT_EQ(b->date, "2027-01-02");
    EXPECT_NE(a->seed, b->seed);
    EXPECT_EQ(*a, *OfflineDailyChallenges::challengeOf(20819)) << "every copy must offer the same day";
    // 400 days in a row sample the derivation; both bounds, 3 and 30, are allowed levels.
    for (long long day = 20000; day < 20400; ++day) {
        const int level = OfflineDailyChallenges::challengeOf(day)->level;
        ASSERT_GE(level, 3);
        ASSERT_LE(level, 30);
    }
    // The day comes from a function passed in, so the result does not hang on the machine's clock.
    OfflineDailyChallenges offline([] { return 20819LL; });
    std::optional<DailyChallenge> today;
    offline.today([&](std::optional<DailyChallenge> c, std::string) { today = c; });
    EXPECT_EQ(today, a);
    DailySubmission answer;
    // The recording is nonsense on purpose: offline, the answer is unranked with a fixed message.
    offline.submit(*a, "#! whatever\n", 55, [&](DailySubmission s) { answer = s; });
    EXPECT_FALSE(answer.ranked);
    EXPECT_EQ(answer.message, "Offline: results are not ranked.");
}

} // namespace
} // namespace radarline
