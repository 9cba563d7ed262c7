#pragma once

#include <cstdint>

namespace radarline {

// The game's one random generator (xoshiro128**), seedable so runs can be replayed exactly. Both draws
// map the raw bits the same way on every platform and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    // A real between the bounds, both ends possible.
    float range(float min, float max);
    // A whole number from `min` up to but not including `max`; when `min` is the larger, from `min`
    // down to `max` + 1. Equal bounds give `min`.
    int range(int min, int max);

    std::uint32_t next();

private:
    std::uint32_t state_[4] = {};
};

} // namespace radarline
