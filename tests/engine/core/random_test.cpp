/*
 * Checks the range draws of the random generator for whole and real numbers: the bounds they keep,
 * either way round, and that equal seeds give equal sequences. Fixed seeds make each run draw the
 * same numbers, so a result doesn't change from run to run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace radarline {
namespace {

struct IntRangeCase {
    int min;
    int max;
    int lowest;
    int highest;
};

class IntRange : public ::testing::TestWithParam<IntRangeCase> {};

// The widest case, -64 to -25, has 40 values, so 20000 draws give each about 500 chances, and the
// set must hold exactly highest - lowest + 1 of them.
TEST_P(IntRange, StaysInsideAndReachesBothEnds) {
    const auto c = GetParam();
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const int v = random.range(c.min, c.max);
        ASSERT_GE(v, c.lowest);
        ASSERT_LE(v, c.highest);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1));
}

INSTANTIATE_TEST_SUITE_P(Draws, IntRange,
                         ::testing::Values(IntRangeCase{1, 3, 1, 2}, IntRangeCase{1, 10, 1, 9},
                                           // The larger bound first: counts down, the second bound left out.
                                           IntRangeCase{-25, -65, -64, -25}, IntRangeCase{5, 4, 5, 5},
                                           IntRangeCase{0, 1, 0, 0}));

TEST(RandomDraws, EqualIntBoundsGiveTheBound) {
    Random random(3);
    EXPECT_EQ(random.range(4, 4), 4);
}

TEST(RandomDraws, FloatDrawStaysBetweenBoundsEitherWayRound) {
    Random random(11);
    for (int i = 0; i < 10000; ++i) {
        const float up = random.range(247.0f, 272.67f);
        ASSERT_GE(up, 247.0f);
        ASSERT_LE(up, 272.67f);
        const float down = random.range(1.0f, -1.0f);
        ASSERT_GE(down, -1.0f);
        ASSERT_LE(down, 1.0f);
    }
    EXPECT_EQ(random.range(400.0f, 400.0f), 400.0f);
}

TEST(RandomDraws, SameSeedSameSequenceOtherSeedOtherSequence) {
    Random a(99);
    Random b(99);
    Random c(100);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const int va = a.range(0, 1000);
        EXPECT_EQ(va, b.range(0, 1000));
        differences += va != c.range(0, 1000) ? 1 : 0;
    }
    // With 1000 values, 100 draws of two unrelated sequences agree about 0.1 times on average, so
    // asking for over 90 differences leaves ample room.
    EXPECT_GT(differences, 90);
}

} // namespace
} // namespace radarline
