#pragma once

#include <cstdint>
#include <string>

namespace radarline {

// One UTC day's challenge: every player fights the same battle, one day of a new campaign at `level`,
// its aircraft drawn from `seed`. `day` numbers the challenges (days since 1970-01-01), `date` is
// that day as "YYYY-MM-DD".
struct DailyChallenge {
    long long day = 0;
    std::uint64_t seed = 0;
    int level = 1;
    std::string date;

    bool operator==(const DailyChallenge&) const = default;
};

} // namespace radarline
