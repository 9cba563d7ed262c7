/*
 * Draws repeatable random numbers from four 32-bit words of state. reseed() spreads one 64-bit
 * seed over those words, next() turns them into 32 raw bits and moves the state on, and both
 * range() overloads build on next(). The same seed and the same order of calls therefore give the
 * same results.
 */
#include "engine/core/Random.h"

namespace radarline {

namespace {

std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie from 1 to 31, as shifting a 32-bit value by 32 is undefined.
std::uint32_t rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

} // namespace

void Random::reseed(std::uint64_t seed) {
    std::uint64_t s = seed;
    const std::uint64_t a = splitMix(s);
    const std::uint64_t b = splitMix(s);
    state_[0] = static_cast<std::uint32_t>(a);
    state_[1] = static_cast<std::uint32_t>(a >> 32);
    state_[2] = static_cast<std::uint32_t>(b);
    state_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::next() {
    const std::uint32_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 11);
    return result;
}

float Random::range(float min, float max) {
    // 24 bits over [0, 2^24 - 1] reach both ends exactly.
    const double unit = static_cast<double>(next() >> 8) / static_cast<double>((1u << 24) - 1);
    const double value = static_cast<double>(min) + (static_cast<double>(max) - min) * unit;
    return static_cast<float>(value);
}

int Random::range(int min, int max) {
    if (min == max) {
        return min;
    }
    // 64 bits hold the widest span. With max below min it is negative: 5 and 2 give count 3,
    // offsets 0 to 2 and so 5, 4 or 3.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    const std::uint64_t count = static_cast<std::uint64_t>(span < 0 ? -span : span);
    // Lemire's multiply-shift with rejection: no modulo bias.
    std::uint64_t product = static_cast<std::uint64_t>(next()) * count;
    auto low = static_cast<std::uint32_t>(product);
    if (low < count) {
        // This equals 2^32 mod count, 4 for a count of 6. It is below count, so the outer test can
        // spare the division.
        const auto threshold = static_cast<std::uint32_t>((0x100000000ull - count) % count);
        while (low < threshold) {
            product = static_cast<std::uint64_t>(next()) * count;
            low = static_cast<std::uint32_t>(product);
        }
    }
    const auto offset = static_cast<std::int64_t>(product >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

} // namespace radarline
