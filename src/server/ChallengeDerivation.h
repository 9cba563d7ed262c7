#pragma once

#include "proof/RunProof.h"
#include "server/CalendarDate.h"

#include <string>

namespace radarline::server {

// Every UTC day's challenge, made from its date and the server's secret: mac = HMAC-SHA-256(secret,
// "radarline daily challenge " + "YYYY-MM-DD"); the seed is the mac's first 8 bytes read big-endian, cut
// to 53 bits (so a browser's JSON numbers hold it exactly); the level is 1 + (the next 4 bytes, big-endian,
// modulo kDailyLevels). Without the secret nobody can tell a coming day's challenge; with it, every
// server of one board makes the same one.
class ChallengeDerivation {
public:
    static constexpr int kDailyLevels = 20;
    // At least this many bytes of secret.
    static constexpr std::size_t kShortestSecret = 16;

    explicit ChallengeDerivation(std::string secret);

    DailyChallenge challengeFor(const CalendarDate& date) const;

private:
    std::string secret_;
};

} // namespace radarline::server
