#pragma once

namespace radarline {

class New_Enemy;
class Scene;
class SceneObject;

// The battle core's pieces of the battle scene, one builder each. Each wires what it makes into the
// battle director.
namespace battle_parts {

SceneObject& addCamera(Scene& scene);
void addSightAndTrackball(Scene& scene);
void addHud(Scene& scene, New_Enemy& director);

} // namespace battle_parts
} // namespace radarline
