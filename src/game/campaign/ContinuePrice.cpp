#include "game/campaign/ContinuePrice.h"

#include <cmath>
#include <limits>

namespace radarline {

namespace {

constexpr int kLowestPrice = 1000;

// Truncates towards zero like a cast, but holds values beyond an int at its ends.
int truncatedToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // 2^31 is exact as a float; every float below it converts without overflow.
    constexpr float kIntLimit = 2147483648.0f;
    if (value >= kIntLimit) {
        return std::numeric_limits<int>::max();
    }
    if (value < -kIntLimit) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

} // namespace

int continuePrice(float money) {
    const int third = truncatedToInt(money / 3);
    const int price = third / 1000 * 1000;
    return price <= kLowestPrice ? kLowestPrice : price;
}

} // namespace radarline
