#pragma once

#include <string>

namespace radarline {

class Engine;
struct GameState;

// One JSON object that shows where a run stands: the fixed-step count, the game clock, the scene and
// any pending load, every game-state field under its own name, the camera, the time scale, every scene
// object with its behaviours' fields, every control and every text label. The same run always gives the
// same bytes.
std::string dumpState(Engine& engine, const GameState& state);

} // namespace radarline
