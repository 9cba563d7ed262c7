/*
 * Loads the table scene by name, with nothing saved or reset first.
 */
#include "game/campaign/ReturnTable.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/names/SceneNames.h"

namespace radarline {

void ReturnTable::returnTable() {
    engine().loadScene(scene_names::kTable);
}

} // namespace radarline
