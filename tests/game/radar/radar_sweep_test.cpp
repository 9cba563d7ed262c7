#include "game/battle/BattleFixture.h"

#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace radarline {
namespace {

using testing::BattleFixture;

float sweepHeading(BattleFixture& b) {
    return b.object("RadarPin").transform().eulerAngles().z;
}

// Degrees turned clockwise from one step to the next.
float clockwiseTurn(float before, float after) {
    float turn = before - after;
    return turn - 360 * std::floor(turn / 360);
}

TEST(RadarSweep, TurnsClockwiseByTwoDegreesAStepPlusTheUpgrade) {
    struct Case {
        float upgrade;
        int stepsPerTurn;
    };
    for (const Case& c : {Case{0, 180}, Case{1, 120}, Case{8.0000105f, 36}}) {
        BattleFixture b([&c](GameState& s) { s.RadarUpdate = c.upgrade; });
        // The fixture's first frame held one step already.
        float turned = 2 + c.upgrade;
        int steps = 1;
        while (turned < 359.99f) {
            const float before = sweepHeading(b);
            b.step();
            const float turn = clockwiseTurn(before, sweepHeading(b));
            EXPECT_NEAR(turn, 2 + c.upgrade, 1e-3) << c.upgrade;
            turned += turn;
            ++steps;
        }
        EXPECT_EQ(steps, c.stepsPerTurn) << c.upgrade;
    }
}

TEST(RadarSweep, AnUpgradeLostMidBattleKeepsTheSpeedTillTheNextBattle) {
    BattleFixture b([](GameState& s) { s.RadarUpdate = 1; });
    b.game.state.RadarUpdate = 0.2f;
    const float before = sweepHeading(b);
    b.step();
    EXPECT_NEAR(clockwiseTurn(before, sweepHeading(b)), 3, 1e-3);
}

TEST(RadarSweep, AGroundReturnLightsAsTheSweepPassesAndFadesBeforeItComesBack) {
    BattleFixture b;
    Animator& blip = *b.object("blip0").get<Animator>();
    std::vector<int> lit;
    std::vector<int> dark;
    bool wasLit = blip.getBool("Col");
    for (int step = 1; step <= 400; ++step) {
        b.step();
        const bool isLit = blip.getBool("Col");
        if (isLit && !wasLit) {
            lit.push_back(step);
        }
        if (!isLit && wasLit) {
            dark.push_back(step);
        }
        wasLit = isLit;
    }
    ASSERT_GE(lit.size(), 2u);
    ASSERT_GE(dark.size(), 2u);
    EXPECT_EQ(lit[1] - lit[0], 180) << "once a turn";
    // The normalised time of a 1.6 s blink passes 0.8 (half its length in seconds) after 1.28 s: 64
    // frames of 0.02 s, give or take the frame in which the time crosses.
    EXPECT_NEAR(dark[0] - lit[0], 64, 1);
    EXPECT_EQ(blip.currentStateName(), blip.getBool("Col") ? "Blink" : "Dark");
}

} // namespace
} // namespace radarline
