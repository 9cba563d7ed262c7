#pragma once

#include "engine/core/Engine.h"
#include "engine/video/VideoCodec.h"
#include "game/GameContext.h"
#include "game/daily/OfflineDailyChallenges.h"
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

    Engine& engine() { return engine_; }
    GameContext& game() { return game_; }

private:
    GameContext game_;
    std::unique_ptr<VideoCodec> video_;
    Engine engine_;
    LocalGameServices services_;
    // The daily challenge of this device's date; an online client takes its place when one is set.
    OfflineDailyChallenges dailyChallenges_;
};

} // namespace radarline
