#pragma once

#include "engine/DebugLog.h"
#include "engine/platform/HttpTransport.h"
#include "engine/platform/StorageSync.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace radarline {

// What a server's answer means for the player, in a sentence: why nothing came of a call.
std::string answerTrouble(const HttpAnswer& answer);

// The player's account on the game's server: signs in with the player's name and the secret the game
// keeps in its data folder (made at the first sign-in), and holds the bearer token the server hands
// out, in memory only. The token and the secret never reach the log.
class OnlineAccount {
public:
    OnlineAccount(HttpTransport& transport, std::filesystem::path dataFolder, DebugLog& log,
                  StorageSync* sync = nullptr)
        : transport_(&transport), dataFolder_(std::move(dataFolder)), log_(&log), sync_(sync) {}

    // Signs in under `name`; `done` gets whether it worked and, when not, why.
    void signIn(const std::string& name, std::function<void(bool ok, std::string trouble)> done);
    // Forgets the token; an answer to a sign-in still on its way is dropped.
    void signOut();
    bool signedIn() const { return !token_.empty(); }
    const std::string& name() const { return name_; }
    const std::string& token() const { return token_; }

    HttpTransport& transport() { return *transport_; }
    DebugLog& log() { return *log_; }

private:
    HttpTransport* transport_;
    std::filesystem::path dataFolder_;
    DebugLog* log_;
    StorageSync* sync_;
    std::string name_;
    std::string token_;
    // Counts sign-ins and sign-outs: an answer meant for an earlier one finds it changed.
    std::uint64_t generation_ = 0;
};

} // namespace radarline
