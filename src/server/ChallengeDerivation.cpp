/*
 * Derives a day's challenge from a keyed hash of its date, so the same secret and date give the
 * same seed and level with nothing stored.
 */
#include "server/ChallengeDerivation.h"

#include "server/Crypto.h"

#include <stdexcept>

namespace radarline::server {

namespace {

std::uint64_t bigEndian(const std::string& bytes, std::size_t from, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Without the cast, a byte above 127 could be sign-extended and overwrite the higher bits.
        value = (value << 8) | static_cast<unsigned char>(bytes[from + i]);
    }
    return value;
}

} // namespace

ChallengeDerivation::ChallengeDerivation(std::string secret) : secret_(std::move(secret)) {
    // Checks the member, since the parameter has been moved from.
    if (secret_.size() < kShortestSecret) {
        throw std::invalid_argument("the server secret must be at least " + std::to_string(kShortestSecret) +
                                    " bytes");
    }
}

DailyChallenge ChallengeDerivation::challengeFor(const CalendarDate& date) const {
    const std::string mac = hmacSha256(secret_, "radarline daily challenge " + date.text());
    DailyChallenge challenge;
    challenge.day = date.dayNumber();
    challenge.date = date.text();
    // The mask keeps the seed below 2^53, where a double holds whole numbers exactly. The level
    // uses the next four bytes, so the two share none.
    challenge.seed = bigEndian(mac, 0, 8) & ((std::uint64_t{1} << 53) - 1);
    challenge.level = 1 + static_cast<int>(bigEndian(mac, 8, 4) % kDailyLevels);
    return challenge;
}

} // namespace radarline::server
