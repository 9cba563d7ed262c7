/*
 * Maps HTTP requests to handlers that check their input, call the storage and answer in JSON. A
 * request first spends from its address's allowance in the pre-routing hook, then reaches the
 * handler its route names. Signing in hands out a token of which the storage gets only a hash; a
 * later score report is tied to a player by hashing the token it carries and looking that up, and
 * then spends from that player's own allowance. The helpers that can refuse a request write the
 * refusal themselves, so their callers simply return. The context holds references, so what they
 * refer to must outlive the Api.
 */
#include "server/Api.h"

#include "server/Crypto.h"
#include "server/HttpAnswers.h"
#include "server/JsonBody.h"
#include "server/PlayerNames.h"

#include <chrono>

namespace radarline::server {

namespace {

// A secret the game made: long enough to be a secret, short enough to be one.
constexpr std::size_t kShortestSecret = 8;
constexpr std::size_t kLongestSecret = 256;
constexpr long long kLongestBoard = 100;
constexpr long long kWidestAround = 50;
// Campaign points as the menu reports them: far beyond any campaign, and inside what a browser's JSON
// numbers hold exactly.
constexpr long long kMostCampaignPoints = 1'000'000'000'000'000LL;

// Gives the fallback, without a range check, when the parameter is absent, and nothing when it is
// present but unusable, so callers can tell "not asked" from "asked wrongly" and answer 400 to the
// latter. With bounds 1 to 100, "limit=250" is well-formed but gives nothing.
std::optional<long long> queryWhole(const httplib::Request& request, const char* key, long long fallback,
                                    long long least, long long most) {
    if (!request.has_param(key)) {
        return fallback;
    }
    const std::string text = request.get_param_value(key);
    // The digit check comes before std::stoll because that would accept leading spaces, a sign or
    // trailing text. Six digits at most also keep it from throwing on overflow. Leading zeros
    // count towards the six: "000010" is 10, "0000010" is refused.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const long long value = std::stoll(text);
    if (value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

nlohmann::json entriesJson(const std::vector<BoardEntry>& entries) {
    // Starting from an explicit array makes an empty board come out as [] rather than null.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& entry : entries) {
        list.push_back({{"rank", entry.rank}, {"player", entry.player}, {"points", entry.points}});
    }
    return list;
}

} // namespace

Api::Api(ApiContext context) : context_(context) {}

void Api::install(httplib::Server& server) {
    // Turns a member function into the callable httplib wants. The callable captures this, as do
    // the hooks below, so the Api must stay at its address for as long as the server can serve
    // requests.
    const auto handler = [this](void (Api::*method)(const httplib::Request&, httplib::Response&)) {
        return [this, method](const httplib::Request& request, httplib::Response& response) {
            (this->*method)(request, response);
        };
    };
    // This bounds bodies on every route; the JSON handlers apply their own, much smaller limit on
    // top.
    server.set_payload_max_length(kLargestBody);
    // Every request counts against its address first.
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        int wait = 0;
        if (!context_.addressLimit.allow(request.remote_addr, wait)) {
            answerRetry(response, 429, wait, "too many requests from this address; try again later");
            // Handled ends the request here with the 429 already written; Unhandled lets the
            // routing go on.
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.Post("/v1/players", handler(&Api::signIn));
    server.Get("/v1/daily", handler(&Api::today));
    // The pattern only bounds the length: seven digits are enough for the last day number,
    // 2932896, but also match numbers beyond it.
    server.Get(R"(/v1/daily/(\d{1,7}))", handler(&Api::pastDay));
    server.Post(R"(/v1/daily/(\d{1,7})/runs)", handler(&Api::submitRun));
    server.Get(R"(/v1/daily/(\d{1,7})/runs/([^/]+)/recording)", handler(&Api::recording));
    server.Post("/v1/boards/campaign/scores", handler(&Api::campaignScore));
    // The group takes slashes too, so "daily/11000" arrives whole and BoardName::parse decides
    // whether it names a board.
    server.Get(R"(/v1/boards/(.+))", handler(&Api::board));
    server.Get("/healthz", handler(&Api::health));

    // Whatever httplib answers by itself (no route, a body too large, a bad request) is JSON too.
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // httplib also calls this for error statuses that a handler set itself. Those answers
        // already have a body with a more exact message, which this check leaves alone.
        if (response.body.empty()) {
            const int status = response.status;
            const char* message = status == 404   ? "no such resource"
                                  : status == 413 ? "the body is too large"
                                  : status == 405 ? "that method is not served here"
                                                  : "the request could not be served";
            answerError(response, status, message);
        }
    });
    server.set_exception_handler(
        [this](const httplib::Request& request, httplib::Response& response, std::exception_ptr failure) {
            std::string what = "unknown failure";
            // Rethrowing is the only way to get at the exception's type. Anything not derived from
            // std::exception keeps the "unknown failure" text, and the second catch stops it from
            // escaping this handler.
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            context_.log.line("failure in " + request.method + " " + ServerLog::printable(request.path) +
                              ": " + ServerLog::printable(what));
            // The cause goes to the log alone; the client gets a fixed sentence.
            answerError(response, 500, "the server could not do that; try again later");
        });
}

// Serves both new and returning players: an unclaimed name creates a player and answers 201, a
// known name with its own secret answers 200, and a known name with another secret answers 409.
// Either success ends in a fresh token.
void Api::signIn(const httplib::Request& request, httplib::Response& response) {
    int wait = 0;
    if (!context_.signInLimit.allow(request.remote_addr, wait)) {
        answerRetry(response, 429, wait, "too many sign-ins from this address; try again later");
        return;
    }
    if (request.body.size() > kLargestJsonBody) {
        answerError(response, 413, "the body is too large");
        return;
    }
    std::string error;
    const auto body = JsonBody::parse(request.body, error);
    std::optional<std::string> name;
    std::optional<std::string> secret;
    // Evaluation stops at the first failure, so error describes that one, and past this block both
    // name and secret are set.
    if (!body || !(name = body->text("name", error)) || !(secret = body->text("secret", error))) {
        answerError(response, 400, error);
        return;
    }
    if (auto refusal = onlineNameRefusal(*name)) {
        answerError(response, 400, *refusal);
        return;
    }
    // The length is counted in bytes, not characters, and both ends are allowed: 8 and 256 pass, 7
    // and 257 do not.
    if (secret->size() < kShortestSecret || secret->size() > kLongestSecret) {
        answerError(response, 400,
                    "the secret must be " + std::to_string(kShortestSecret) + " to " +
                        std::to_string(kLongestSecret) + " bytes");
        return;
    }
    // Players are found by this key rather than by the name as typed, so spellings that share a
    // key are one player.
    const std::string key = nameKey(*name);
    int status = 200;
    long long playerId = 0;
    if (auto known = context_.storage.playerByKey(key)) {
        // The comparison takes constant time so that its duration does not tell how much of the
        // hash matched.
        if (!constantTimeEquals(secretHash(*secret, known->secretSalt), known->secretHash)) {
            answerError(response, 409, "that name is another player's");
            return;
        }
        playerId = known->id;
    } else {
        // Each new player gets a salt of their own, so equal secrets do not give equal hashes.
        const std::string salt = randomHex(16);
        // The name was free at the lookup above, but another request can claim it before this
        // call. When creation gives nothing, the player is read again: a matching secret means the
        // same player won the race, and the status stays 200; otherwise the name is taken.
        if (auto created = context_.storage.createPlayer(*name, key, salt, secretHash(*secret, salt))) {
            playerId = *created;
            status = 201;
        } else if (auto raced = context_.storage.playerByKey(key);
                   raced && constantTimeEquals(secretHash(*secret, raced->secretSalt), raced->secretHash)) {
            playerId = raced->id; // the same player signing in twice at once
        } else {
            answerError(response, 409, "that name is another player's");
            return;
        }
    }
    // The argument counts bytes, and 32 bytes make the 64 hex digits that bearer insists on.
    // Changing one without the other would lock out every new token.
    const std::string token = randomHex(32);
    context_.storage.addToken(playerId, sha256Hex(token));
    answerJson(response, status, nlohmann::json{{"token", token}});
}

std::optional<StoredPlayer> Api::bearer(const httplib::Request& request, httplib::Response& response) {
    const std::string header = request.get_header_value("Authorization");
    constexpr std::string_view kScheme = "Bearer ";
    // A missing header or another scheme becomes an empty token, which fails the length check and
    // falls through to the same 401 as an unknown token.
    const std::string token = header.starts_with(kScheme) ? header.substr(kScheme.size()) : std::string();
    // Tokens are 64 hex digits; anything else is not looked up at all.
    if (token.size() == 64 && token.find_first_not_of("0123456789abcdef") == std::string::npos) {
        if (auto player = context_.storage.playerByToken(sha256Hex(token))) {
            return player;
        }
    }
    response.set_header("WWW-Authenticate", "Bearer");
    answerError(response, 401, "sign in first: a valid bearer token is needed");
    return std::nullopt;
}

bool Api::playerMayWrite(long long playerId, httplib::Response& response) {
    int wait = 0;
    // The allowance is keyed by player id, so it is shared by all of a player's tokens and
    // addresses.
    if (!context_.playerLimit.allow(std::to_string(playerId), wait)) {
        answerRetry(response, 429, wait, "too many requests for this player; try again later");
        return false;
    }
    return true;
}

void Api::board(const httplib::Request& request, httplib::Response& response) {
    const auto name = BoardName::parse(request.matches[1].str());
    if (!name) {
        answerError(response, 404, "no such board: boards are daily/<day>, weekly/<YYYY-Www> and campaign");
        return;
    }
    // The mere presence of "around" picks this form, and "limit" is then not looked at; without
    // it, "k" is not looked at.
    if (request.has_param("around")) {
        const auto k = queryWhole(request, "k", 5, 0, kWidestAround);
        if (!k) {
            answerError(response, 400, "k must be a whole number from 0 to " + std::to_string(kWidestAround));
            return;
        }
        const std::string player = request.get_param_value("around");
        // The name goes through the same nameKey as at sign-in, so the spelling need not match the
        // registered one, only its key.
        const auto entries = context_.storage.around(*name, nameKey(player), *k);
        if (entries.empty()) {
            answerError(response, 404, "that player has no entry on this board");
            return;
        }
        answerJson(response, 200,
                   nlohmann::json{{"board", name->text()},
                                  {"entries", entriesJson(entries)},
                                  {"total", context_.storage.entryCount(*name)}});
        return;
    }
    const auto limit = queryWhole(request, "limit", 10, 1, kLongestBoard);
    if (!limit) {
        answerError(response, 400, "limit must be a whole number from 1 to " + std::to_string(kLongestBoard));
        return;
    }
    answerJson(response, 200,
               nlohmann::json{{"board", name->text()},
                              {"entries", entriesJson(context_.storage.top(*name, *limit))},
                              {"total", context_.storage.entryCount(*name)}});
}

void Api::campaignScore(const httplib::Request& request, httplib::Response& response) {
    const auto player = bearer(request, response);
    // The order matters: player may be read only once bearer has found one. Whichever of the two
    // fails has already written its answer, 401 or 429, so nothing is added here.
    if (!player || !playerMayWrite(player->id, response)) {
        return;
    }
    if (request.body.size() > kLargestJsonBody) {
        answerError(response, 413, "the body is too large");
        return;
    }
    std::string error;
    const auto body = JsonBody::parse(request.body, error);
    std::optional<long long> points;
    // The range is symmetric, so negative points are accepted.
    if (!body || !(points = body->whole("points", -kMostCampaignPoints, kMostCampaignPoints, error))) {
        answerError(response, 400, error);
        return;
    }
    // The answer carries the value the storage returns, which need not be the one just sent.
    const long long best = context_.storage.reportCampaign(player->id, *points);
    // A default BoardName is the campaign board. A player without a rank on it is answered with
    // rank 0.
    const BoardName campaign;
    answerJson(response, 200,
               nlohmann::json{{"points", best},
                              {"rank", context_.storage.rankOf(campaign, player->id).value_or(0)},
                              {"reported", true}});
}

void Api::health(const httplib::Request&, httplib::Response& response) {
    // The arguments are evaluated before answerJson runs, so a StoreError thrown among them leaves
    // the response untouched for the 503. Other exceptions go on to the general handler and its
    // 500.
    try {
        answerJson(response, 200,
                   nlohmann::json{{"status", "ok"},
                                  {"gameVersion", gameVersion()},
                                  {"schema", context_.storage.schemaVersion()},
                                  {"day", context_.clock.today()}});
    } catch (const StoreError& e) {
        context_.log.line(std::string("health: the store fails: ") + e.what());
        answerError(response, 503, "the store is not answering");
    }
}

} // namespace radarline::server
