#pragma once

#include <string>

namespace radarline {

// The levels a campaign can hold. One day is a minute of play, so no campaign gets anywhere near
// either end; a level from outside (a command line, a crafted save) would only ever be a way to make
// the level arithmetic (400 - Level and the like) overflow, so it is refused where it comes in.
inline constexpr int kLowestLevel = -1'000'000;
inline constexpr int kHighestLevel = 1'000'000;

inline bool levelInRange(long long level) {
    return level >= kLowestLevel && level <= kHighestLevel;
}

// "from -1000000 to 1000000", for messages.
inline std::string levelRangeText() {
    return "from " + std::to_string(kLowestLevel) + " to " + std::to_string(kHighestLevel);
}

} // namespace radarline
