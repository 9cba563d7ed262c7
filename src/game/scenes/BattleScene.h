#pragma once

namespace radarline {

class Scene;
struct GameContext;

// The battle scene "01": the radar picture, the aircraft templates, the trackball and the sight lines,
// the head-up display and the battle director that runs the level.
void buildBattleScene(Scene& scene, GameContext& game);

} // namespace radarline
