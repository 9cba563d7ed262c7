#pragma once

namespace radarline {

class New_Enemy;
class Scene;
class SceneObject;
struct GameState;

namespace battle_parts {

// The five aircraft templates, handed to the battle director.
void addAircraftTemplates(Scene& scene, New_Enemy& director);
// The player's decoy flare template, which the flare button copies.
SceneObject& addPlayerFlareTemplate(Scene& scene, GameState& state);

} // namespace battle_parts
} // namespace radarline
