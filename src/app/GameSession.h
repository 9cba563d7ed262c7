#pragma once

#include "app/WindowWatch.h"
#include "engine/core/Engine.h"
#include "engine/platform/HttpTransport.h"
#include "engine/video/VideoCodec.h"
#include "game/GameContext.h"
#include "game/daily/OfflineDailyChallenges.h"
#include "online/OnlineAccount.h"
#include "online/OnlineDailyChallenges.h"
#include "online/OnlineGameServices.h"
#include "platform/local/LocalGameServices.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace radarline {

// One run of the game: the game state, the engine with every scene registered, the game-services
// client, the video decoder with the intro clip (in a build that has them), and the first scene.
class GameSession {
public:
    GameSession(PlatformServices services, std::uint64_t seed);

    // Puts the game state where a campaign entering `day` has it: that Level and its difficulty.
    void enterDay(int day);
    // Gives game-state fields a value before the first scene starts. Returns the first error.
    std::optional<std::string> applySets(const std::vector<std::pair<std::string, std::string>>& sets);
    // Loads the first scene: the one named, or the scene the app opens with.
    std::optional<std::string> start(const std::optional<std::string>& scene);

    // From here on the leaderboard buttons and the daily challenge talk to the server `transport`
    // reaches, instead of the local client and the offline challenge.
    void goOnline(std::unique_ptr<HttpTransport> transport);
    bool online() const { return transport_ != nullptr; }
    // Hands the server's answers that have come to the game; between frames, on the game's thread.
    void betweenFrames();
    // Requests whose answers have not been handed to the game yet.
    int pendingRequests() const { return transport_ ? transport_->pending() : 0; }

    // Fetches the challenge of `recording`'s day and makes the watch of it, for takeWatch; online only.
    void watch(const std::string& player, const std::string& recording,
               std::function<void(std::string)> failed);
    // The watch made since the last call, if any.
    std::unique_ptr<WindowWatch> takeWatch() { return std::move(watch_); }

    Engine& engine() { return engine_; }
    GameContext& game() { return game_; }

private:
    GameContext game_;
    std::unique_ptr<VideoCodec> video_;
    Engine engine_;
    LocalGameServices services_;
    // The daily challenge of this device's date; an online client takes its place when one is set.
    OfflineDailyChallenges dailyChallenges_;
    // Online: the transport to the server, the player's account there and the two clients on it.
    std::unique_ptr<HttpTransport> transport_;
    std::unique_ptr<OnlineAccount> account_;
    std::unique_ptr<OnlineGameServices> onlineServices_;
    std::unique_ptr<OnlineDailyChallenges> onlineChallenges_;
    std::unique_ptr<WindowWatch> watch_;
};

} // namespace radarline
