#pragma once

namespace radarline {

class Scene;
struct GameContext;

// The daily challenge's result screen, after its battle: the points, the rank, the way back.
void buildDailyResultScene(Scene& scene, GameContext& game);

} // namespace radarline
