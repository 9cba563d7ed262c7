/*
 * Signs the player in by posting name and secret, and keeps the token from the reply for later
 * calls. Each sign-in or sign-out raises a counter, and a reply carries the number it was sent
 * under, so a late one cannot bring back a token that was since dropped. Failures become a
 * sentence for the player, while the log gets the transport's own error when there is one.
 */
#include "online/OnlineAccount.h"

#include "online/JsonValue.h"
#include "online/PlayerSecret.h"

namespace radarline {

std::string answerTrouble(const HttpAnswer& answer) {
    if (answer.status == 0) {
        return "The server does not answer.";
    }
    // Tested before the body is read, so these two statuses give this sentence whatever the server
    // wrote.
    if (answer.status == 429 || answer.status == 503) {
        return "The server is busy; try again in a minute.";
    }
    if (const auto json = JsonValue::parse(answer.body)) {
        if (auto error = json->stringAt("error")) {
            // A sentence from the server, kept to one line of the screen.
            std::string line = error->substr(0, 160);
            for (char& c : line) {
                if (static_cast<unsigned char>(c) < 0x20) {
                    c = ' ';
                }
            }
            return line;
        }
    }
    return "The server answered " + std::to_string(answer.status) + ".";
}

void OnlineAccount::signIn(const std::string& name, std::function<void(bool, std::string)> done) {
    auto secret = PlayerSecret::loadOrMake(dataFolder_, sync_);
    // The variant's second alternative is an error message. Leaving here keeps the earlier name
    // and token as they were.
    if (secret.index() == 1) {
        log_->write("online: " + std::get<1>(secret));
        done(false, "This device cannot keep the player's secret.");
        return;
    }
    // From here until a good reply signedIn() is false, even if the player was signed in before.
    token_.clear();
    name_ = name;
    const std::uint64_t generation = ++generation_;
    HttpRequest request;
    request.method = "POST";
    request.path = "/v1/players";
    request.contentType = "application/json";
    request.body = "{\"name\":" + jsonQuoted(name) + ",\"secret\":" + jsonQuoted(std::get<0>(secret)) + "}";
    transport_->send(std::move(request), [this, generation, done = std::move(done)](HttpAnswer answer) {
        // `done` is still called, so a caller waiting on it is not left hanging, but name and
        // token stay untouched.
        if (generation != generation_) {
            done(false, "Signed out.");
            return;
        }
        const auto json = JsonValue::parse(answer.body);
        const auto token = json ? json->stringAt("token") : std::nullopt;
        // A success status without a usable token counts as a failure, because an empty token_
        // means signed out.
        if ((answer.status == 200 || answer.status == 201) && token && !token->empty()) {
            token_ = *token;
            log_->write("online: signed in as " + name_ + " on " + transport_->origin());
            done(true, {});
            return;
        }
        const std::string trouble =
            answer.status == 409 ? "The name " + name_ + " is another player's." : answerTrouble(answer);
        log_->write("online: sign-in on " + transport_->origin() +
                    " failed: " + (answer.error.empty() ? trouble : answer.error));
        done(false, trouble);
    });
}

// The name stays; only the token decides whether the player is signed in.
void OnlineAccount::signOut() {
    ++generation_;
    token_.clear();
}

} // namespace radarline
