/*
 * Fetches the day's challenge and hands in finished runs, passing every outcome to the caller's
 * callback. A hand-in goes straight out when a token is held; otherwise it first signs in and
 * continues from that callback, so the token is read only once it exists. The score shown
 * afterwards comes from the server's reply, not from the caller.
 */
#include "online/OnlineDailyChallenges.h"

#include "online/JsonValue.h"

namespace radarline {

std::optional<DailyChallenge> challengeFromJson(const std::string& body) {
    const auto json = JsonValue::parse(body);
    if (!json) {
        return std::nullopt;
    }
    const auto day = json->wholeAt("day");
    const auto seed = json->wholeAt("seed");
    const auto level = json->wholeAt("level");
    const auto date = json->stringAt("date");
    // Day, seed and level are required, and the bounds are checked while the values are still
    // 64-bit, so the cast of level to int below cannot lose anything. The date may be missing and
    // is then empty.
    if (!day || !seed || !level || *day < 0 || *seed < 0 || *level < 1 || *level > 1000000) {
        return std::nullopt;
    }
    DailyChallenge challenge;
    challenge.day = *day;
    challenge.seed = static_cast<std::uint64_t>(*seed);
    challenge.level = static_cast<int>(*level);
    challenge.date = date.value_or("");
    return challenge;
}

void OnlineDailyChallenges::today(std::function<void(std::optional<DailyChallenge>, std::string)> done) {
    HttpRequest request;
    request.path = "/v1/daily";
    account_->transport().send(std::move(request), [this, done = std::move(done)](HttpAnswer answer) {
        if (answer.status != 200) {
            // A transport error is logged in its own words; the player gets the sentence from
            // answerTrouble.
            if (!answer.error.empty()) {
                account_->log().write("online: GET /v1/daily: " + answer.error);
            }
            done(std::nullopt, answerTrouble(answer));
            return;
        }
        auto challenge = challengeFromJson(answer.body);
        // An empty error string goes with a challenge, a message goes without one.
        done(challenge, challenge ? std::string{} : std::string("The server's challenge cannot be read."));
    });
}

void OnlineDailyChallenges::submit(const DailyChallenge& challenge, const std::string& recording,
                                   long long /*points*/, std::function<void(DailySubmission)> done) {
    // Copied because `challenge` is only a reference and may be gone when the sign-in callback
    // runs; the recording is captured by value for the same reason.
    const long long day = challenge.day;
    if (account_->signedIn()) {
        handIn(day, recording, std::move(done));
        return;
    }
    // Both a missing name function and an empty name end here, before any request is made.
    const std::string name = playerName_ ? playerName_() : std::string{};
    if (name.empty()) {
        DailySubmission refused;
        refused.message = "Type your name in the menu to rank your runs.";
        done(refused);
        return;
    }
    account_->signIn(name, [this, day, recording, done = std::move(done)](bool ok, std::string trouble) {
        if (!ok) {
            DailySubmission refused;
            refused.message = "Not ranked: " + trouble;
            done(refused);
            return;
        }
        // The account stores its token before reporting success, so handIn finds it.
        handIn(day, recording, done);
    });
}

// Needs a signed-in account. Each path through the reply calls `done` exactly once.
void OnlineDailyChallenges::handIn(long long day, const std::string& recording,
                                   std::function<void(DailySubmission)> done) {
    HttpRequest request;
    request.method = "POST";
    request.path = "/v1/daily/" + std::to_string(day) + "/runs";
    request.contentType = "text/plain";
    request.body = recording;
    request.bearerToken = account_->token();
    account_->transport().send(std::move(request), [this, done = std::move(done)](HttpAnswer answer) {
        DailySubmission result;
        const auto json = JsonValue::parse(answer.body);
        if (answer.status == 200 && json) {
            const auto points = json->wholeAt("points");
            const auto rank = json->wholeAt("rank");
            const JsonValue* counted = json->member("counted");
            // A 200 without both numbers is not taken as ranked and falls through to the message
            // below.
            if (points && rank) {
                result.ranked = true;
                result.points = *points;
                result.rank = *rank;
                // Only an explicit false clears this; a missing member or one that is not a
                // boolean counts as true.
                result.counted = counted == nullptr || counted->boolean().value_or(true);
                done(result);
                return;
            }
        }
        if (!answer.error.empty()) {
            account_->log().write("online: hand-in: " + answer.error);
        }
        // 422 gets its own opening word, apart from runs that merely failed to get ranked.
        result.message = answer.status == 422 ? "Refused: " + answerTrouble(answer)
                                              : "Not ranked: " + answerTrouble(answer);
        done(result);
    });
}

} // namespace radarline
