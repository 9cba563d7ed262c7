#pragma once

namespace radarline {

class New_Enemy;
class Scene;
class SceneObject;

// The pieces the battle scene is assembled from, one builder each. Each wires what it makes into the
// battle director.
namespace battle_parts {

SceneObject& addCamera(Scene& scene);
void addRadarPicture(Scene& scene);
void addSightAndTrackball(Scene& scene);
void addAircraftTemplates(Scene& scene, New_Enemy& director);
void addHud(Scene& scene, New_Enemy& director);

} // namespace battle_parts
} // namespace radarline
