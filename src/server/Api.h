#pragma once

#include "proof/RunProof.h"
#include "server/ChallengeDerivation.h"
#include "server/DayClock.h"
#include "server/ProvingPool.h"
#include "server/RateLimiter.h"
#include "server/ServerLog.h"
#include "server/Storage.h"

#include <httplib.h>

namespace radarline::server {

// What the API works with, made by the program and handed in.
struct ApiContext {
    Storage& storage;
    const ChallengeDerivation& challenges;
    const DayClock& clock;
    ProvingPool& provers;
    RateLimiter& addressLimit;
    RateLimiter& signInLimit;
    RateLimiter& playerLimit;
    ServerLog& log;
    ProofBudget budget;
};

// The JSON HTTP API on an httplib server: players, the daily challenge and its runs, the boards.
class Api {
public:
    // Bodies beyond this are refused with 413 before they are read: a recording of a whole day is a few
    // hundred KiB at most.
    static constexpr std::size_t kLargestBody = 4u << 20;
    // A JSON body (sign-in, a score) is far smaller.
    static constexpr std::size_t kLargestJsonBody = 4096;

    explicit Api(ApiContext context);
    void install(httplib::Server& server);

private:
    void signIn(const httplib::Request& request, httplib::Response& response);
    void today(const httplib::Request& request, httplib::Response& response);
    void pastDay(const httplib::Request& request, httplib::Response& response);
    void submitRun(const httplib::Request& request, httplib::Response& response);
    void recording(const httplib::Request& request, httplib::Response& response);
    void board(const httplib::Request& request, httplib::Response& response);
    void campaignScore(const httplib::Request& request, httplib::Response& response);
    void health(const httplib::Request& request, httplib::Response& response);

    // The player the request's bearer token names; otherwise answers 401 and gives nothing.
    std::optional<StoredPlayer> bearer(const httplib::Request& request, httplib::Response& response);
    // Whether the player may make one more write now; otherwise answers 429.
    bool playerMayWrite(long long playerId, httplib::Response& response);
    void answerChallenge(httplib::Response& response, long long day);

    ApiContext context_;
};

} // namespace radarline::server
