/*
 * Loads the menu on a frame whose input holds a touch just begun, a key going down or back; a
 * finger merely held or lifted does not count.
 */
#include "game/menus/SkipStart.h"

#include "engine/core/Engine.h"
#include "game/names/SceneNames.h"

#include <algorithm>

namespace radarline {

void SkipStart::update() {
    const Input& input = engine().input();
    const bool touched = std::any_of(input.touches().begin(), input.touches().end(),
                                     [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
    if (touched || !input.keysDown().empty() || input.backPressed()) {
        engine().loadScene(scene_names::kMenu);
    }
}

} // namespace radarline
