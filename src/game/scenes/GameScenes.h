#pragma once

#include <string>
#include <vector>

namespace radarline {

class Engine;
struct GameContext;

// The scene the app opens with.
extern const char* const kOpeningScene;

// Registers every scene of the game with the engine; the builders keep a reference to the context.
void registerGameScenes(Engine& engine, GameContext& game);

std::vector<std::string> gameSceneNames();

} // namespace radarline
