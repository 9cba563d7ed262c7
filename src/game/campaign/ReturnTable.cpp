#include "game/campaign/ReturnTable.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/names/SceneNames.h"

namespace radarline {

void ReturnTable::returnTable() {
    engine().loadScene(scene_names::kTable);
}

Button& addReturnTableButton(Scene& scene, SceneObject& parent, const std::string& name, const UiRect& place,
                             const std::string& caption) {
    SceneObject& object = scene.create(name, &parent);
    object.add<UiRect>(place);
    Button& button = object.add<Button>(caption);
    ReturnTable& behaviour = object.add<ReturnTable>();
    button.onClick.bind(behaviour, &ReturnTable::returnTable, "returnTable");
    return button;
}

} // namespace radarline
