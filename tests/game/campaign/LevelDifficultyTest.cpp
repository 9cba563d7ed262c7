#include "game/campaign/LevelDifficulty.h"
#include "engine/util/BitCast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace radarline {
namespace {

struct Bounds {
    float pauseMin, pauseMax, speedMin, speedMax, sizeMin, sizeMax, firingMin, firingMax;
};

Bounds boundsAt(int level) {
    GameState state;
    state.Level = level;
    PodesavanjeNivoa(state);
    return {state.trajanjePauzeMin, state.trajanjePauzeMax, state.BrzinaMin,       state.BrzinaMax,
            state.VelicinaMin,      state.VelicinaMax,      state.VremePucanjaMin, state.VremePucanjaMax};
}

// Exact: each value must be the very float the rounding steps give, not merely close to it.
void expectExactly(const Bounds& actual, const Bounds& expected) {
    auto bits = [](float f) { return bitCast<std::uint32_t>(f); };
    EXPECT_EQ(bits(actual.pauseMin), bits(expected.pauseMin)) << "trajanjePauzeMin " << actual.pauseMin;
    EXPECT_EQ(bits(actual.pauseMax), bits(expected.pauseMax)) << "trajanjePauzeMax " << actual.pauseMax;
    EXPECT_EQ(bits(actual.speedMin), bits(expected.speedMin)) << "BrzinaMin " << actual.speedMin;
    EXPECT_EQ(bits(actual.speedMax), bits(expected.speedMax)) << "BrzinaMax " << actual.speedMax;
    EXPECT_EQ(bits(actual.sizeMin), bits(expected.sizeMin)) << "VelicinaMin " << actual.sizeMin;
    EXPECT_EQ(bits(actual.sizeMax), bits(expected.sizeMax)) << "VelicinaMax " << actual.sizeMax;
    EXPECT_EQ(bits(actual.firingMin), bits(expected.firingMin)) << "VremePucanjaMin " << actual.firingMin;
    EXPECT_EQ(bits(actual.firingMax), bits(expected.firingMax)) << "VremePucanjaMax " << actual.firingMax;
}

struct Row {
    int level;
    Bounds expected;
};

// The design table. Where its four decimals hide the 32-bit result, the literal is that result and
// the comment gives the table's figure.
const Row kTable[] = {
    {1, {247, 272.67f, 0.51f, 0.52f, 2.968f, 2.98f, 100, 100}},
    {5, {235, 263.35f, 0.55f, 0.6f, 2.84f, 2.9f, 100, 100}},
    {6, {232, 261.02f, 0.56f, 0.62f, 2.808f, 2.88f, 7.7f, 12.7f}},
    {75, {25, 100.25f, 1.25f, 2, 0.5999999f /* 0.6 */, 1.5f, 4.25f, 9.25f}},
    {76, {24.8f, 99.5f, 1.255f, 2.01f, 0.5f, 1.49f, 4.23f, 9.23f}},
    {100, {20, 87.5f, 1.375f, 2.25f, 0.5f, 1.25f, 3.75f, 8.75f}},
    {175, {5, 50, 1.75f, 3, 0.5f, 0.5f, 2.25f, 7.25f}},
    {176, {5, 49.5f, 1.755f, 3.01f, 0.5f, 0.49f, 2.23f, 7.23f}},
    {238, {5, 18.5f, 2.065f, 3.63f, 0.5f, -0.13f, 1, 5.99f}},
    {256, {5, 10, 2.155f, 3.81f, 0.5f, -0.30999994f /* -0.31 */, 1, 5.63f}},
    {388, {5, 10, 2.815f, 5.13f, 0.5f, -1.6299999f /* -1.63 */, 1, 3}},
};

TEST(LevelDifficulty, ReproducesTheDesignTableExactly) {
    for (const auto& row : kTable) {
        SCOPED_TRACE(row.level);
        expectExactly(boundsAt(row.level), row.expected);
    }
}

// Around each place where a band or a floor starts.
const Row kEdges[] = {
    // The last level whose aircraft hold fire, and the first that shoots.
    {5, {235, 263.35f, 0.55f, 0.6f, 2.84f, 2.9f, 100, 100}},
    {6, {232, 261.02f, 0.56f, 0.62f, 2.808f, 2.88f, 7.7f, 12.7f}},
    // 175 reaches the pause floor of 5 on its own; 176 would go below it.
    {175, {5, 50, 1.75f, 3, 0.5f, 0.5f, 2.25f, 7.25f}},
    {177, {5, 49, 1.76f, 3.02f, 0.5f, 0.48000002f, 2.21f, 7.21f}},
    // The firing-minimum floor: 1.01 at 237, held at 1 from 238.
    {237, {5, 19, 2.06f, 3.62f, 0.5f, -0.120000005f, 1.01f, 6.01f}},
    // The pause-maximum floor: 10.5 at 254, exactly 10 at 255, held at 10 from 256.
    {254, {5, 10.5f, 2.145f, 3.79f, 0.5f, -0.28999996f, 1, 5.67f}},
    {255, {5, 10, 2.15f, 3.8f, 0.5f, -0.29999995f, 1, 5.65f}},
    // The firing-maximum floor: 3.01 at 387, held at 3 from 388.
    {387, {5, 10, 2.81f, 5.12f, 0.5f, -1.6199999f, 1, 3.0100002f}},
    // The size maximum has no floor.
    {225, {5, 25, 2, 3.5f, 0.5f, 0, 1.25f, 6.25f}},
    {275, {5, 10, 2.25f, 4, 0.5f, -0.5f, 1, 5.25f}},
    // Only a save can hold these; they take the first band with the held fire.
    {0, {250, 275, 0.5f, 0.5f, 3, 3, 100, 100}},
    {-1, {253, 277.33f, 0.49f, 0.48f, 3.032f, 3.02f, 100, 100}},
    {-100, {550, 508, -0.5f, -1.5f, 6.2f, 5, 100, 100}},
    // Speeds grow without a ceiling; the level's subtraction must not overflow.
    {std::numeric_limits<int>::max(), {5, 10, 10737418, 21474836, 0.5f, -21474832, 1, 3}},
};

TEST(LevelDifficulty, BandsAndFloorsStartWhereTheyShould) {
    for (const auto& row : kEdges) {
        SCOPED_TRACE(row.level);
        expectExactly(boundsAt(row.level), row.expected);
    }
}

TEST(LevelDifficulty, ChangesOnlyTheEightBounds) {
    GameState state;
    state.Level = 76;
    state.Points = 5;
    state.PlayerName = "Zoran";
    GameState expected = state;
    PodesavanjeNivoa(state);
    expected.trajanjePauzeMin = 24.8f;
    expected.trajanjePauzeMax = 99.5f;
    expected.BrzinaMin = 1.255f;
    expected.BrzinaMax = 2.01f;
    expected.VelicinaMin = 0.5f;
    expected.VelicinaMax = 1.49f;
    expected.VremePucanjaMin = 4.23f;
    expected.VremePucanjaMax = 9.23f;
    EXPECT_EQ(state, expected);
}

} // namespace
} // namespace radarline
