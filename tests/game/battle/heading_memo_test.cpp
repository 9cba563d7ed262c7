#include "game/battle/Heading.h"
#include "game/battle/HeadingMemo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace radarline {
namespace {

TEST(HeadingMemo, GivesWhatTheHeadingGivesBitForBitThroughEveryChange) {
    // A zero's sign and a NaN are changes too: the sine of -0 is -0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float headings[] = {30, 30, 0, -0.0f, -0.0f, 0, 1e-7f, 30, nan, nan, 30, 359.5f, 359.5f};
    HeadingMemo memo;
    for (float degrees : headings) {
        const Vec2 got = memo(degrees);
        const Vec2 want = headingVector(degrees);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << degrees;
    }
}

} // namespace
} // namespace radarline
