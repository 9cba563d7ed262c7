/*
 * Builds the battle's camera object, tagged as the main camera and centred on the radar, and
 * returns it so that the caller can adjust it.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleLayout.h"
#include "game/battle/BattleParts.h"
#include "game/names/TagNames.h"

namespace radarline::battle_parts {

SceneObject& addCamera(Scene& scene) {
    SceneObject& camera = scene.create("Main Camera");
    camera.setTag(tag_names::kMainCamera);
    // Ten units off the plane z = 0, in which flares and interceptors are placed.
    camera.transform().setPosition({battle_layout::kRadarCentre.x, battle_layout::kRadarCentre.y, -10});
    Camera& view = camera.add<Camera>();
    view.background = battle_layout::kGlass;
    // Until the director fits it to the screen.
    view.orthographicSize = 520;
    return camera;
}

} // namespace radarline::battle_parts
