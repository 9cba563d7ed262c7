#pragma once

#include "engine/platform/GameServices.h"
#include "game/GameSettings.h"
#include "game/daily/DailyChallengeRun.h"
#include "game/daily/DailyChallengeService.h"
#include "game/menus/MusicLibrary.h"
#include "game/settings/PlayerOptions.h"
#include "game/state/GameState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace radarline {

// What the game's scenes share beyond the engine: the game state, which outlives every scene, and the
// settings this build was made with.
// One is made per run of the app and handed to each scene builder.
struct GameContext {
    GameState state;
    GameSettings settings = GameSettings::ofThisBuild();
    // The player's own settings (colours, flashing, trackball), as the run loaded or last changed them.
    PlayerOptions options;
    // The intro video file the instructions play; empty when the build has none. Taken from
    // `loadIntroVideo` the first time the instructions are built, so that a run that never shows them
    // (a headless battle, a bot's day, a proof) never copies the clip.
    std::shared_ptr<const std::vector<std::uint8_t>> introVideo;
    std::function<std::shared_ptr<const std::vector<std::uint8_t>>()> loadIntroVideo;
    // The game's music: each piece composed the first time a scene plays it, kept for the whole run.
    MusicLibrary music;
    // The game-services client (leaderboard); none in a run that has not been given one.
    GameServices* services = nullptr;
    // Where the daily challenge comes from and its runs go (offline or a server); none: no challenge.
    DailyChallengeService* dailyChallenges = nullptr;
    // The first launch has been made: the trackball's drag hint stays away for the rest of the run. Not
    // saved: the hint teaches a player, and a player who comes back to the game sees it once more.
    bool aimHintDone = false;
    // Shows a board entry's recorded run in the window, in place of the game until the player goes
    // back; `failed` is told why when it cannot be shown. None where the runner has no such window.
    std::function<void(const std::string& player, const std::string& recording,
                       std::function<void(std::string)> failed)>
        watchRun;
    // The daily challenge, while the player is in it.
    DailyChallengeRun daily;
};

} // namespace radarline
