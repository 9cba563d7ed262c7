/*
 * Composes the start-up scene from the menu's camera, name banner and start label.
 */
#include "game/scenes/StartScene.h"

#include "game/menus/MenuParts.h"

namespace radarline {

void buildStartScene(Scene& scene) {
    menu_parts::addMenuCamera(scene);
    menu_parts::addNameBanner(scene);
    menu_parts::addStartLabel(scene);
}

} // namespace radarline
