#pragma once

namespace radarline {

class Fire;
class New_Enemy;
struct GameState;
class Scene;
class SceneObject;

// The battle core's pieces of the battle scene, one builder each. Each wires what it makes into the
// battle director.
namespace battle_parts {

SceneObject& addCamera(Scene& scene);
// The sight lines, the crosshair (returned) and the trackball that steers them at the player's
// `sensitivity` (1: the standard speed).
SceneObject& addSightAndTrackball(Scene& scene, float sensitivity = 1);
// "DRAG TO AIM" over the trackball until `launcher` first launches; `done` keeps that for the run.
void addAimHint(Scene& scene, Fire& launcher, bool& done);
// The head-up display; returns its canvas.
SceneObject& addHud(Scene& scene, New_Enemy& director);
// "RADAR DESTROYED" over the scope from the radar's hit to the end of the battle.
void addDefeatBanner(Scene& scene, SceneObject& canvas, const GameState& state);
// The launch point at the radar, the interceptor template and the fire and flare buttons on the canvas;
// returns the launcher.
Fire& addLauncher(Scene& scene, GameState& state, SceneObject& canvas, SceneObject& crosshair,
                  SceneObject& flareTemplate);
// The player's decoy flare template, which the flare button copies.
SceneObject& addPlayerFlareTemplate(Scene& scene, GameState& state);

} // namespace battle_parts
} // namespace radarline
