#pragma once

#include "game/state/GameState.h"

namespace radarline {

// What the game's scenes share beyond the engine: the game state, which outlives every scene.
// One is made per run of the app and handed to each scene builder.
struct GameContext {
    GameState state;
};

} // namespace radarline
