/*
 * Builds the scene from the menu camera and the instructions, which alone need the context.
 */
#include "game/scenes/InstructionsScene.h"

#include "game/menus/MenuParts.h"

namespace radarline {

void buildInstructionsScene(Scene& scene, GameContext& game) {
    menu_parts::addMenuCamera(scene);
    menu_parts::addInstructions(scene, game);
}

} // namespace radarline
