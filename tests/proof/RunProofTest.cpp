/*
 * Records runs of a daily challenge and checks which of them the proof accepts. An honest
 * recording must be accepted with the points its replay makes; changed, malformed, unfinished or
 * oversized ones must be refused with a reason that names the fault. A recording is text: header
 * lines starting with "#!" for version, day and points, then events that each start with a frame
 * number. The tests either record a real run through the fixture or build a bare header and add
 * the lines a case needs.
 */
#include "DailyRunFixture.h"
#include "proof/DailyReplay.h"
#include "proof/ScriptedFrames.h"

#include <chrono>

namespace radarline {
namespace {

using test::recordChallenge;
using test::scoringChallenge;
using test::steeringScript;

// Changes the first match only. A missing text fails the test, because the recording would come
// back unchanged and the case would no longer test any tampering.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The three lines a recording needs. With no events after them it stands for a run in which the
// player does nothing.
std::string header(long long day, long long points) {
    return "#! version " + gameVersion() + "\n#! day " + std::to_string(day) + "\n#! points " +
           std::to_string(points) + "\n";
}

TEST(RunProof, AHonestRunIsAcceptedWithThePointsOfItsReplay) {
    long long points = 0;
    const std::string recording = recordChallenge(scoringChallenge(), steeringScript(), &points);
    ASSERT_GT(points, 0) << "the fixture should score, or the tampering tests below prove nothing";
    const ProofResult result = proveRun(recording, scoringChallenge(), ProofBudget{});
    EXPECT_TRUE(result.accepted) << result.reason;
    EXPECT_EQ(result.points, points);
    EXPECT_TRUE(result.reason.empty());
    // Deterministic: the same run proves the same again, in the same process.
    const ProofResult again = proveRun(recording, scoringChallenge(), ProofBudget{});
    EXPECT_EQ(again.accepted, result.accepted);
    EXPECT_EQ(again.points, result.points);
}

TEST(RunProof, ForgedPointsAndTamperedEventsAreRefused) {
    long long points = 0;
    const std::string recording = recordChallenge(scoringChallenge(), steeringScript(), &points);
    // The line break belongs to the match, so a claim of 38 cannot match the start of a longer
    // number such as 380.
    const std::string claim = "#! points " + std::to_string(points) + "\n";
    struct Case {
        const char* what;
        std::string recording;
        const char* reason;
    };
    // The events of the run with its claim kept: without its shots it makes no points.
    std::string unarmed;
    std::istringstream lines(recording);
    for (std::string line; std::getline(lines, line);) {
        // Drops just the firing clicks. The header and the other events stay, so the recording
        // still parses and only the replayed points differ from the claim.
        if (line.find("click btnFire") == std::string::npos) {
            unarmed += line + "\n";
        }
    }
    // The claim must equal the replayed points: one too few is refused just as 1000 too many.
    const Case cases[] = {
        {"points forged upwards",
         replaced(recording, claim, "#! points " + std::to_string(points + 1000) + "\n"), "claims"},
        {"points forged by one", replaced(recording, claim, "#! points " + std::to_string(points - 1) + "\n"),
         "claims"},
        {"shots taken out", unarmed, "claims"},
        {"another day", replaced(recording, "#! day 20819\n", "#! day 20818\n"), "day 20818"},
        {"another version", replaced(recording, "#! version " + gameVersion() + "\n", "#! version 0.0.9-x\n"),
         "version 0.0.9-x"},
    };
    for (const Case& c : cases) {
        const ProofResult result = proveRun(c.recording, scoringChallenge(), ProofBudget{});
        EXPECT_FALSE(result.accepted) << c.what;
        EXPECT_NE(result.reason.find(c.reason), std::string::npos) << c.what << ": " << result.reason;
        // A refused run reports 0, not the points claimed or replayed.
        EXPECT_EQ(result.points, 0) << c.what;
    }
}

TEST(RunProof, MalformedRecordingsAreRefusedWithTheirFault) {
    const DailyChallenge challenge = scoringChallenge();
    // Each case but the first two starts from this header and breaks one thing, so the reason
    // found belongs to that change.
    const std::string good = header(challenge.day, 0);
    struct Case {
        const char* what;
        std::string recording;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "no '#! version' line"},
        {"no points", "#! version " + gameVersion() + "\n#! day 20819\n", "no '#! points' line"},
        {"points not a number", replaced(good, "#! points 0", "#! points lots"), "whole number"},
        {"day with a fraction", replaced(good, "#! day 20819", "#! day 20819.5"), "whole number"},
        {"a repeated line", good + "#! day 20819\n", "a second 'day' line"},
        {"an unknown line", good + "#! cheat on\n", "unknown header line 'cheat'"},
        {"a header after the events", good + "5 back\n#! points 10\n", "after the events"},
        {"a bad screen", good + "#! screen 99999x10\n", "screen"},
        {"a trackball speed the game has not", good + "#! trackball 1000\n", "trackball"},
        {"an event that does not parse", good + "5 jump\n", "unknown event 'jump'"},
        {"a finger lifted that never went down", good + "5 touch ended 10 10\n", "never put down"},
        {"a touch off the screen", good + "5 touch began 5000 10\n", "outside the 1920x1080 screen"},
        {"more fingers than a screen has",
         good +
             [] {
                 std::string fingers;
                 // Finger numbers 0 to 20 make 21 touches with none lifted, one more than the 20
                 // allowed.
                 for (int i = 0; i < 21; ++i) {
                     fingers += "5 touch began 1500 300 " + std::to_string(i) + "\n";
                 }
                 return fingers;
             }(),
         "more than 20 fingers down at once"},
        {"a touch off its own screen",
         good + "#! screen 800x600\n5 touch began 1000 10\n6 touch ended 1000 10\n",
         "outside the 800x600 screen"},
    };
    for (const Case& c : cases) {
        const ProofResult result = proveRun(c.recording, challenge, ProofBudget{});
        EXPECT_FALSE(result.accepted) << c.what;
        EXPECT_NE(result.reason.find(c.reason), std::string::npos) << c.what << ": " << result.reason;
    }
}

TEST(RunProof, RunsThatDoNotFinishTheDayAreRefusedWithinTheBudget) {
    const DailyChallenge challenge = scoringChallenge();
    const std::string good = header(challenge.day, 0);
    struct Case {
        const char* what;
        std::string recording;
        ProofBudget budget;
        const char* reason;
    };
    // Each budget lowers one limit and keeps the defaults for the rest, so the refusal can only
    // come from that limit. The header alone is already longer than 16 bytes.
    ProofBudget small;
    small.maxSteps = 500;
    ProofBudget tiny;
    tiny.maxRecordingBytes = 16;
    // Losing focus pauses the battle, and a paused battle never reaches its timer. Counting battle
    // steps alone would not end such a run, so the proof also has to notice a pause without
    // further events and limit the frames spent waiting for a far one.
    const Case cases[] = {
        {"the steps run out before the timer", good, small, "did not finish the day within 500"},
        {"paused for good", good + "100 focus lost\n", ProofBudget{}, "stays paused"},
        // A pause with a far event: every frame before it would be a paused one.
        {"paused until a far frame", good + "100 focus lost\n9000000000000000000 back\n", ProofBudget{},
         "frames for each"},
        // A finger left down changes nothing: paused with no event to come, the day never ends.
        {"paused with a finger down", good + "100 touch began 1500 400\n101 focus lost\n", ProofBudget{},
         "stays paused"},
        {"left for the menu", good + "100 focus lost\n102 click btnMainMenu\n", ProofBudget{},
         "left the battle"},
        {"longer than the budget", good, tiny, "more than the 16"},
    };
    DailyChallenge outside = challenge;
    // Still fits a signed 32-bit integer, so it is the size of the level that has to be refused,
    // not an overflow. The recording itself is the plain header.
    outside.level = 2'000'000'000;
    EXPECT_FALSE(proveRun(good, outside, ProofBudget{}).accepted) << "a level past a campaign's";
    for (const Case& c : cases) {
        // A steady clock, so that a change of the system time during the run cannot disturb the
        // limit.
        const auto began = std::chrono::steady_clock::now();
        const ProofResult result = proveRun(c.recording, challenge, c.budget);
        EXPECT_FALSE(result.accepted) << c.what;
        EXPECT_NE(result.reason.find(c.reason), std::string::npos) << c.what << ": " << result.reason;
        // Not a timing assertion, a hang guard: the budget has to stop each of these.
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(60)) << c.what;
    }
}

TEST(RunProof, ARestartedDayIsProvedFromTheChallengesStart) {
    // Paused half way, the day fought again: the run is the second battle, and the proof finds the
    // same points as a run of the second battle's input alone would make.
    const DailyChallenge challenge = scoringChallenge();
    long long alone = 0;
    recordChallenge(challenge, steeringScript(), &alone);
    // The first battle runs without input until it is paused at frame 700; the restart at frame
    // 702 begins the second one.
    std::string shifted = "700 focus lost\n702 click btnRestart\n";
    std::istringstream lines(steeringScript());
    // Moves each event by the 702 frames before the restart, so "5 back" would become "707 back".
    // Every line of the script has to start with a number and a space, since stoll throws on a
    // blank or wordy line.
    for (std::string line; std::getline(lines, line);) {
        const auto space = line.find(' ');
        shifted += std::to_string(std::stoll(line.substr(0, space)) + 702) + line.substr(space) + "\n";
    }
    long long points = 0;
    const std::string recording = recordChallenge(challenge, shifted, &points);
    // Equal points show that the first battle adds nothing and that the second starts from the
    // same state as a fresh day.
    EXPECT_EQ(points, alone);
    const ProofResult result = proveRun(recording, challenge, ProofBudget{});
    EXPECT_TRUE(result.accepted) << result.reason;
    EXPECT_EQ(result.points, alone);
}

TEST(RunProof, ALostDayIsOverWhenTheRadarFalls) {
    // Far up the campaign an undefended radar falls long before the timer: the day is over then, with
    // the points won before it, and the proof takes it as finished.
    const DailyChallenge challenge{5, 3, 120, "1970-01-06"};
    DailyReplay replay(challenge, 1920, 1080, 100);
    // No script is passed, so nobody defends the radar, and each frame lasts one fixed step of the
    // engine.
    ScriptedFrames frames(replay.engine(), nullptr, replay.engine().clock().fixedDeltaTime());
    // Ends when the battle is over, with the default step budget as a stop if it never is. The
    // check for a result below tells the two apart.
    frames.run(ProofBudget{}.maxSteps, [&] { return !replay.inBattle(); });
    // Refers into the replay's own game, so the replay has to outlive every use of it.
    const auto& result = replay.game().daily.result;
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->lost);
    // Shows that the fall of the radar ended the day, and not the timer, which runs much longer.
    EXPECT_LT(replay.engine().clock().fixedStepCount(), 3000u);
    // A header with no events replays the same undefended day, so claiming the points found above
    // must be accepted although the battle was lost.
    const ProofResult proof = proveRun(header(5, result->points), challenge, ProofBudget{});
    EXPECT_TRUE(proof.accepted) << proof.reason;
    EXPECT_EQ(proof.points, result->points);
}

TEST(RunProof, TheVersionIsOneWord) {
    // The version is written into a header line that is split at blanks, so a space or line break
    // inside it would make honest recordings unreadable.
    const std::string version = gameVersion();
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(version.find_first_of(" \t\n"), std::string::npos);
}

} // namespace
} // namespace radarline
