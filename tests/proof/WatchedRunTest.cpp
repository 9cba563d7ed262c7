#include "proof/WatchedRun.h"
#include "DailyRunFixture.h"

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
    // At the speed it was played and four recorded frames to a frame shown, drawn as a window draws.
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
            run->advance(speed, &list);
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
            EXPECT_NEAR(shown, (shownAtOne + 3) / 4, 1);
        }
        // A finished run plays no further.
        run->advance(10, &list);
        EXPECT_EQ(*run->points(), proof.points);
    }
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
