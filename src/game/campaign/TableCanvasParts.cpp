#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRect.h"
#include "game/battle/BattleLayout.h"
#include "game/campaign/TableParts.h"

namespace radarline::table_parts {

TableCanvas addCanvas(Scene& scene) {
    SceneObject& camera = scene.create("Main Camera");
    camera.transform().setPosition({0, 0, -10});
    camera.add<Camera>().background = battle_layout::kGlass;

    TableCanvas table;
    table.canvas = &scene.create("Canvas");
    table.panel = &table.canvas->add<Panel>();
    // 720 units high on every screen, the width following the screen; the two crowded tablet screens
    // get a smaller canvas from the table itself.
    table.panel->referenceResolution = {1280, 720};
    table.panel->matchWidthOrHeight = 1;

    table.block = &scene.create("tableBlock", table.canvas);
    table.block->add<UiRect>(UiRect::at({0.5f, 1}, {0, -8}, {900, 640}));
    return table;
}

} // namespace radarline::table_parts
