#include "game/scenes/MenuScene.h"

#include "game/menus/MenuParts.h"

namespace radarline {

void buildMenuScene(Scene& scene, GameContext& game) {
    menu_parts::addMenuCamera(scene);
    menu_parts::addMenuScope(scene, 60, 330);
    menu_parts::addMainMenu(scene, game);
}

} // namespace radarline
