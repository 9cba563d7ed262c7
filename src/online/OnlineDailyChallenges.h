#pragma once

#include "game/daily/DailyChallengeService.h"
#include "online/OnlineAccount.h"

#include <functional>
#include <optional>
#include <string>

namespace radarline {

// The challenge as the server's GET /v1/daily answers it; nothing for an answer of another shape.
std::optional<DailyChallenge> challengeFromJson(const std::string& body);

// The daily challenge from the game's server: today's challenge from GET /v1/daily, and a finished run
// handed in to POST /v1/daily/{day}/runs, where the server proves it by its own replay and ranks it.
// A player not signed in yet is signed in first, under the name `playerName` gives.
class OnlineDailyChallenges : public DailyChallengeService {
public:
    OnlineDailyChallenges(OnlineAccount& account, std::function<std::string()> playerName)
        : account_(&account), playerName_(std::move(playerName)) {}

    void today(std::function<void(std::optional<DailyChallenge>, std::string error)> done) override;
    void submit(const DailyChallenge& challenge, const std::string& recording, long long points,
                std::function<void(DailySubmission)> done) override;

private:
    void handIn(long long day, const std::string& recording, std::function<void(DailySubmission)> done);

    OnlineAccount* account_;
    std::function<std::string()> playerName_;
};

} // namespace radarline
