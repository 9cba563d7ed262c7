#pragma once

namespace radarline {

class Scene;
struct GameContext;

// The main menu "Menu3D": the commander's name, new game, continue, instructions, the leaderboard,
// sound and settings.
void buildMenuScene(Scene& scene, GameContext& game);

} // namespace radarline
