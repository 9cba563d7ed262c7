// The daily challenge's side of the API: the challenges, runs handed in for proving, and recordings.
#include "server/Api.h"
#include "server/HttpAnswers.h"
#include "server/PlayerNames.h"

#include <future>

namespace radarline::server {

namespace {

// What proving one run came to.
struct ProvingOutcome {
    ProofResult proof;
    CountedRun run;
    std::string failure; // the store failed: for the log
};

// How long a client is asked to wait when every worker is busy and the queue is full.
constexpr int kBusyRetrySeconds = 2;

} // namespace

void Api::answerChallenge(httplib::Response& response, long long day) {
    const DailyChallenge challenge = context_.challenges.challengeFor(CalendarDate::fromDayNumber(day));
    answerJson(response, 200,
               nlohmann::json{{"day", challenge.day},
                              {"seed", challenge.seed},
                              {"level", challenge.level},
                              {"date", challenge.date}});
}

void Api::today(const httplib::Request&, httplib::Response& response) {
    answerChallenge(response, context_.clock.today());
}

void Api::pastDay(const httplib::Request& request, httplib::Response& response) {
    const auto day = parseDayNumber(request.matches[1].str());
    if (!day || !context_.clock.published(*day)) {
        answerError(response, 404, "there is no challenge for that day (yet)");
        return;
    }
    answerChallenge(response, *day);
}

void Api::submitRun(const httplib::Request& request, httplib::Response& response) {
    const auto player = bearer(request, response);
    if (!player || !playerMayWrite(player->id, response)) {
        return;
    }
    const auto day = parseDayNumber(request.matches[1].str());
    if (!day || !context_.clock.published(*day)) {
        answerError(response, 404, "there is no challenge for that day (yet)");
        return;
    }
    if (!context_.clock.takesRuns(*day)) {
        answerError(response, 422, "the challenge of that day is closed: runs are taken on its own day only");
        return;
    }
    if (request.body.empty()) {
        answerError(response, 422, "the body must be the run's recording");
        return;
    }
    const BoardName board{BoardName::Kind::Daily, *day, {}};
    // The first proved run of the day is the one that counts; a later one is not even replayed.
    if (const auto first = context_.storage.dailyPoints(*day, player->id)) {
        answerJson(response, 200,
                   nlohmann::json{{"points", *first},
                                  {"rank", context_.storage.rankOf(board, player->id).value_or(0)},
                                  {"counted", false}});
        return;
    }
    const DailyChallenge challenge = context_.challenges.challengeFor(CalendarDate::fromDayNumber(*day));
    const std::string week = CalendarDate::fromDayNumber(*day).isoWeek();
    auto promise = std::make_shared<std::promise<ProvingOutcome>>();
    auto outcome = promise->get_future();
    // The job holds everything it needs: once taken, it proves and stores the run even if the client has
    // gone by then.
    Storage* storage = &context_.storage;
    const ProofBudget budget = context_.budget;
    const long long playerId = player->id;
    auto job = [storage, budget, challenge, week, playerId, promise, recording = request.body]() {
        ProvingOutcome result;
        try {
            result.proof = proveRun(recording, challenge, budget);
            if (result.proof.accepted) {
                result.run = storage->recordDailyRun(challenge.day, week, playerId, result.proof.points,
                                                     gameVersion(), recording);
            }
        } catch (const std::exception& e) {
            result.failure = e.what();
        }
        promise->set_value(std::move(result));
    };
    if (!context_.provers.trySubmit(std::move(job))) {
        answerRetry(response, 503, kBusyRetrySeconds,
                    "the server is busy proving runs; hand the run in again soon");
        return;
    }
    const ProvingOutcome result = outcome.get();
    if (!result.failure.empty()) {
        context_.log.line("a run of day " + std::to_string(*day) +
                          " was not stored: " + ServerLog::printable(result.failure));
        answerError(response, 500, "the run could not be stored; hand it in again");
        return;
    }
    if (!result.proof.accepted) {
        answerError(response, 422, result.proof.reason.empty() ? "the run was refused" : result.proof.reason);
        return;
    }
    answerJson(response, 200,
               nlohmann::json{{"points", result.run.points},
                              {"rank", context_.storage.rankOf(board, player->id).value_or(0)},
                              {"counted", result.run.counted}});
}

void Api::recording(const httplib::Request& request, httplib::Response& response) {
    const auto day = parseDayNumber(request.matches[1].str());
    const std::string name = request.matches[2].str();
    if (!day || !context_.clock.published(*day)) {
        answerError(response, 404, "there is no challenge for that day (yet)");
        return;
    }
    const std::string key = nameKey(name);
    if (context_.clock.takesRuns(*day)) {
        // While the day takes runs, a run is its player's alone: a copy handed in as someone else's would
        // be proved as theirs.
        const bool own = request.has_header("Authorization");
        if (!own) {
            answerError(response, 403, "the runs of a day that is still open are shown once it has closed");
            return;
        }
        const auto player = bearer(request, response);
        if (!player) {
            return;
        }
        if (nameKey(player->name) != key) {
            answerError(response, 403, "the runs of a day that is still open are shown once it has closed");
            return;
        }
    }
    const auto recording = context_.storage.dailyRecording(*day, key);
    if (!recording) {
        answerError(response, 404, "that player has no run on that day");
        return;
    }
    response.status = 200;
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_content(*recording, "text/plain; charset=utf-8");
}

} // namespace radarline::server
