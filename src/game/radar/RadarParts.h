#pragma once

namespace radarline {

class Scene;
struct GameState;

namespace battle_parts {

// The radar scope: glass, range rings, bearing ticks, the sight area's corners and the player's radar.
void addRadarPicture(Scene& scene);
// The turning sweep (its speed from the radar upgrade), the visibility zone and the ground returns.
void addRadarSweep(Scene& scene, const GameState& state);

} // namespace battle_parts
} // namespace radarline
