#include "proof/WatchedRun.h"
#include "DailyRunFixture.h"
#include "proof/DailyReplay.h"
#include "proof/RecordingHeader.h"

namespace radarline {
namespace {

using test::recordChallenge;
using test::scoringChallenge;
using test::steeringScript;

TEST(WatchedRun, AWatchedRunEndsWithThePointsItsProofGives) {
    long long points = 0;
    const std::string recording = recordChallenge(scoringChallenge(), steeringScript(), &points);
    const ProofResult proof = proveRun(recording, scoringChallenge(), ProofBudget{});
    ASSERT_TRUE(proof.accepted) << proof.reason;
    ASSERT_GT(proof.points, 0) << "a run of no points would match whatever the watch played";
    // The fixture's frames are a fixed step long: a window's frames of that length show one recorded
    // frame each at the speed it was played, and four at 4x, drawn as a window draws.
    const float kFrame = DailyReplay(scoringChallenge(), 1920, 1080, 100).engine().clock().fixedDeltaTime();
    int shownAtOne = 0;
    for (const int speed : {1, 4}) {
        std::string error;
        auto run = WatchedRun::open(recording, scoringChallenge(), error);
        ASSERT_NE(run, nullptr) << error;
        EXPECT_EQ(run->width(), RecordingHeader::kDefaultWidth);
        DrawList list;
        int shown = 0;
        std::size_t mostDrawn = 0;
        while (!run->finished() && shown < 100000) {
            run->advance(static_cast<float>(speed) * kFrame, &list);
            mostDrawn = std::max(mostDrawn, list.items.size());
            ++shown;
        }
        EXPECT_TRUE(run->finished()) << "speed " << speed;
        ASSERT_TRUE(run->points().has_value()) << "speed " << speed;
        EXPECT_EQ(*run->points(), proof.points) << "speed " << speed;
        EXPECT_GT(mostDrawn, 0u) << "the battle was drawn";
        // Four recorded frames to a frame shown take a quarter of the frames shown, to the last.
        if (speed == 1) {
            shownAtOne = shown;
        } else {
            EXPECT_GT(shownAtOne, 100);
            EXPECT_NEAR(shown, (shownAtOne + 3) / 4, 2);
        }
        // A finished run plays no further.
        run->advance(1, &list);
        EXPECT_EQ(*run->points(), proof.points);
    }
}

TEST(WatchedRun, EachCallPlaysTheFramesItsTimeHoldsCarryingOverWhatIsLeft) {
    const std::string recording = recordChallenge(scoringChallenge(), steeringScript());
    std::string error;
    auto run = WatchedRun::open(recording, scoringChallenge(), error);
    ASSERT_NE(run, nullptr) << error;
    const float frame = DailyReplay(scoringChallenge(), 1920, 1080, 100).engine().clock().fixedDeltaTime();
    struct Step {
        float frames;
        std::int64_t playedAfter;
    };
    // Half a frame plays one ahead, the next half is that one's; two and a half frames play three
    // (the half taken ahead), and a stall of seconds plays no more than a call's most.
    const Step steps[] = {
        {0.5f, 1}, {0.5f, 1}, {2.5f, 4}, {0.5f, 4}, {500, 4 + WatchedRun::kMostFramesACall}};
    for (const Step& step : steps) {
        run->advance(step.frames * frame, nullptr);
        EXPECT_EQ(run->framesPlayed(), step.playedAfter) << step.frames;
    }
    EXPECT_FALSE(run->finished());
}

TEST(WatchedRun, ARecordingThatCannotBeShownSaysWhy) {
    const std::string recording = recordChallenge(scoringChallenge(), steeringScript());
    DailyChallenge otherDay = scoringChallenge();
    otherDay.day += 1;
    std::string version = recording;
    version.replace(version.find(gameVersion()), gameVersion().size(), "0.0.0-other");
    struct Case {
        const char* what;
        std::string recording;
        DailyChallenge challenge;
        const char* says;
    };
    const Case cases[] = {
        {"another day", recording, otherDay, "another day"},
        {"another version", version, scoringChallenge(), "0.0.0-other"},
        {"no header", "1 tap 10 10\n", scoringChallenge(), "header"},
        {"events off the screen", recording + "99999 touch began 5000 5000\n", scoringChallenge(), "events"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(WatchedRun::open(c.recording, c.challenge, error), nullptr) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}

} // namespace
} // namespace radarline
