#include "game/scenes/MenuScene.h"

#include "engine/scene/Scene.h"
#include "game/daily/DailyChallengeEntry.h"
#include "game/menus/LeaderboardScreen.h"
#include "game/menus/MenuParts.h"
#include "game/menus/NewGame.h"
#include "game/menus/SettingsScreen.h"
#include "game/names/ObjectNames.h"

namespace radarline {

void buildMenuScene(Scene& scene, GameContext& game) {
    // Back from a daily challenge (its result, or the pause panel's MAIN MENU): the campaign as it was.
    leaveDailyChallenge(game);
    menu_parts::addMenuCamera(scene);
    menu_parts::addMenuScope(scene, 70, 280);
    // The menu first: its start resets the volumes that the side panel's sliders then show.
    menu_parts::addMainMenu(scene, game);
    menu_parts::addMenuSidePanel(scene, game);
    NewGame* menu = scene.find(object_names::kMenuManager)->get<NewGame>();
    menu->settingsScreen = scene.find(object_names::kSettingsScreen)->get<SettingsScreen>();
    menu->leaderboardScreen = scene.find(object_names::kLeaderboardScreen)->get<LeaderboardScreen>();
}

} // namespace radarline
