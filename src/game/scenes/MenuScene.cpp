#include "game/scenes/MenuScene.h"

#include "game/menus/MenuParts.h"

namespace radarline {

void buildMenuScene(Scene& scene, GameContext& game) {
    menu_parts::addMenuCamera(scene);
    menu_parts::addMenuScope(scene, 70, 280);
    // The menu first: its start resets the volumes that the side panel's sliders then show.
    menu_parts::addMainMenu(scene, game);
    menu_parts::addMenuSidePanel(scene, game);
}

} // namespace radarline
