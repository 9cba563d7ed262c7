#pragma once

namespace radarline {

class Scene;

namespace battle_parts {

// The radar scope: glass, range rings, bearing ticks, the sight area's corners and the player's radar.
void addRadarPicture(Scene& scene);

} // namespace battle_parts
} // namespace radarline
