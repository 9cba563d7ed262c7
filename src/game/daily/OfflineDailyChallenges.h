#pragma once

#include "game/daily/DailyChallengeService.h"

#include <cstdint>
#include <functional>

namespace radarline {

// The daily challenge with no server: the day's challenge is derived from the date alone, in public
// (so every copy of the game offers the same one), and a run is not ranked. A server derives its
// challenges from the date and a secret of its own instead, so no one can play tomorrow's today.
//
// The derivation, for day number D (days since 1970-01-01, UTC):
//   seed  = mix(D XOR 0x5241444152)          mix is SplitMix64's finaliser; 0x5241444152 is "RADAR"
//   level = 3 + mix(seed) mod 28             days 3 to 30: every aircraft kind, and firing from day 6
class OfflineDailyChallenges : public DailyChallengeService {
public:
    // `todayNumber` gives the number of the current UTC day.
    explicit OfflineDailyChallenges(std::function<long long()> todayNumber)
        : todayNumber_(std::move(todayNumber)) {}

    // The public challenge of day `number`; none for a day the calendar does not hold.
    static std::optional<DailyChallenge> challengeOf(long long number);

    void today(std::function<void(std::optional<DailyChallenge>, std::string error)> done) override;
    void submit(const DailyChallenge& challenge, const std::string& recording, long long points,
                std::function<void(DailySubmission)> done) override;

private:
    std::function<long long()> todayNumber_;
};

} // namespace radarline
