#pragma once

#include <string>

namespace radarline {

class Scene;
class SceneObject;
struct GameContext;
struct GameState;

// The menus' pieces of their scenes, one builder each.
namespace menu_parts {

// A camera over the dark glass, sized so that one world unit is one reference unit of the menus'
// panels on a 1080-unit-high screen.
SceneObject& addMenuCamera(Scene& scene);
// A radar scope in the background, its sweep turning: the menus stand on the battle's screen.
void addMenuScope(Scene& scene, float centreX, float radius);

// The start-up scene: the name banner that flies in and spins away, and the label that follows.
void addNameBanner(Scene& scene);
void addStartLabel(Scene& scene);

// The main menu: the name field, the campaign buttons, the loading overlay.
void addMainMenu(Scene& scene, GameContext& game);

// The instructions: how to play, and the buttons that leave or repeat them.
void addInstructions(Scene& scene, GameContext& game);

// The battle's pause button and pause panel: resume, restart the day from the last save, main menu.
void addPausePanel(Scene& scene, GameContext& game);

// The music player, with the game's four pieces.
void addMusic(Scene& scene, GameContext& game);
// Makes the two sliders of these names (wherever they are in the scene) set the music and effects
// volumes. Build it after whatever resets the volumes when the scene starts.
void tieVolumeSliders(Scene& scene, GameContext& game, const std::string& musicSlider = "sldMusic",
                      const std::string& effectsSlider = "sldSF");

// The leaderboard's buttons on `parent`, and the leaderboard screen that shows the best scores.
void addLeaderboard(Scene& scene, SceneObject& parent, GameContext& game);

// The settings button on `parent`, and the players' settings screen it opens.
void addSettings(Scene& scene, SceneObject& parent, GameContext& game);

// The main menu's side panel: sound, the leaderboard and the players' settings.
void addMenuSidePanel(Scene& scene, GameContext& game);

} // namespace menu_parts
} // namespace radarline
