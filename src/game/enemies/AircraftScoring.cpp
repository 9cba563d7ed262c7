/*
 * Turns speed, size and hit rate into whole-number kill values, going through truncate() from
 * floats and through 64-bit integers for products, so results stop at the int limits.
 */
#include "game/enemies/AircraftScoring.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace radarline::aircraft_scoring {

int truncate(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // 2^31 is exact as a float; anything from it up does not fit.
    constexpr float kLimit = 2147483648.0f;
    if (value >= kLimit) {
        return std::numeric_limits<int>::max();
    }
    // The lower test is strict because -2^31 itself fits an int, while +2^31 does not.
    if (value < -kLimit) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

// With coefficient 100, speed 2 and size 1.5 this is 200 / 4 = 50.
int basePoints(float coefficient, float speed, float size) {
    const float numerator = coefficient * speed;
    const float doubled = 2.0f * size;
    const float denominator = doubled + 1.0f;
    const float quotient = numerator / denominator;
    return truncate(quotient);
}

int rateMultiplier(float rate) {
    const float tenth = rate / 10.0f;
    return truncate(tenth);
}

namespace {

int clampToInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

} // namespace

// Widened before doubling: 1500000000 would give 3000000000, which is held at 2147483647.
int twice(int basePoints) {
    return clampToInt(2 * static_cast<std::int64_t>(basePoints));
}

int killValue(int basePoints, int multiplier, bool fallbackToBase) {
    int value = clampToInt(static_cast<std::int64_t>(basePoints) * multiplier);
    // A rate below 10 gives multiplier 0, so a base of 50 would pay nothing; the fallback pays 50.
    if (fallbackToBase && value == 0) {
        value = basePoints;
    }
    return value;
}

} // namespace radarline::aircraft_scoring
