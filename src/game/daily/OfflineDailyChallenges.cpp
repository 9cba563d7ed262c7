/*
 * Turns a day number into a seed and a level by arithmetic alone, so nothing has to be stored or
 * fetched. Both today() and submit() call `done` before they return, so callers must be ready for
 * an answer inside the call.
 */
#include "game/daily/OfflineDailyChallenges.h"

#include "game/daily/CalendarDay.h"

namespace radarline {

namespace {

constexpr std::uint64_t kSalt = 0x5241444152; // "RADAR"
constexpr int kFirstLevel = 3;
constexpr std::uint64_t kLevels = 28;

// SplitMix64's finaliser: every bit of the input stirs every bit of the output.
std::uint64_t mix(std::uint64_t x) {
    // The arithmetic is unsigned and wraps by design. Each step can be undone, so two different
    // day numbers never get the same seed.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

std::optional<DailyChallenge> OfflineDailyChallenges::challengeOf(long long number) {
    const auto day = CalendarDay::fromNumber(number);
    if (!day) {
        return std::nullopt;
    }
    DailyChallenge challenge;
    challenge.day = number;
    challenge.seed = mix(static_cast<std::uint64_t>(number) ^ kSalt);
    // The remainder is taken in 64 bits before the cast, which keeps it at 0 to 27. Casting first
    // could make it negative and drop the level below 3.
    challenge.level = kFirstLevel + static_cast<int>(mix(challenge.seed) % kLevels);
    challenge.date = day->date();
    return challenge;
}

void OfflineDailyChallenges::today(std::function<void(std::optional<DailyChallenge>, std::string)> done) {
    const auto challenge = challengeOf(todayNumber_());
    // The error text is empty exactly when there is a challenge.
    done(challenge, challenge ? std::string{} : std::string("this device's date is outside the calendar"));
}

void OfflineDailyChallenges::submit(const DailyChallenge& /*challenge*/, const std::string& /*recording*/,
                                    long long points, std::function<void(DailySubmission)> done) {
    DailySubmission submission;
    submission.points = points;
    submission.message = "Offline: results are not ranked.";
    done(submission);
}

} // namespace radarline
