/*
 * Checks battleOrthographicSize against a table of screens, trying both orientations of each row
 * so that only the ratio of the sides may matter.
 */
#include "game/battle/CameraFit.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

struct FitCase {
    int width;
    int height;
    float size;
};

class CameraFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(CameraFitTest, SizeFollowsTheRatioOfLongerToShorterSide) {
    const FitCase c = GetParam();
    // Exact comparison is fine here: the expected sizes are whole numbers, which a float holds
    // exactly.
    EXPECT_EQ(battleOrthographicSize(c.width, c.height), c.size) << c.width << "x" << c.height;
    EXPECT_EQ(battleOrthographicSize(c.height, c.width), c.size) << "portrait " << c.height << "x" << c.width;
}

// In the notes, a is ten times the longer side over the shorter, and the size changes in steps at
// whole values of a. For 1999x1000, a is 19.99, which still counts as 19 and gives 470; 2000x1000
// reaches 20 and gives 460.
INSTANTIATE_TEST_SUITE_P(Screens, CameraFitTest,
                         ::testing::Values(FitCase{1024, 768, 700},  // 4:3, a = 13
                                           FitCase{1000, 1000, 700}, // square, a = 10
                                           FitCase{1400, 1000, 650}, // a = 14
                                           FitCase{1500, 1000, 600}, // 3:2, a = 15
                                           FitCase{1920, 1200, 550}, // 16:10, a = 16
                                           FitCase{1920, 1080, 520}, // 16:9, a = 17.7
                                           FitCase{1800, 1000, 490}, // a = 18
                                           FitCase{1999, 1000, 470}, // a = 19.99, truncated
                                           FitCase{2000, 1000, 460}, // 2:1, a = 20
                                           FitCase{2340, 1080, 460}, // 19.5:9
                                           FitCase{3440, 1440, 460}, // 21:9
                                           // No shorter side: the ratio is not finite and counts as the
                                           // narrowest screen.
                                           FitCase{1920, 0, 700}, FitCase{0, 0, 700}));

} // namespace
} // namespace radarline
