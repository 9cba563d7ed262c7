/*
 * Builds a plain scene: a camera, a canvas and one centred label showing the given title. Nothing
 * added here leads on to another scene.
 */
#include "game/scenes/PlaceholderScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "game/battle/BattleLayout.h"

namespace radarline {

void buildPlaceholderScene(Scene& scene, const std::string& title) {
    SceneObject& camera = scene.create("Main Camera");
    camera.transform().setPosition({0, 0, -10});
    // The colour is shared with the battle layout, so changing it there changes this screen too.
    camera.add<Camera>().background = battle_layout::kGlass;

    SceneObject& canvas = scene.create("Canvas");
    Panel& panel = canvas.add<Panel>();
    panel.referenceResolution = {1920, 1080};
    panel.matchWidthOrHeight = 1;

    // Created as the canvas's child, which places the label under the object holding the panel.
    SceneObject& label = scene.create("txtTitle", &canvas);
    label.add<UiRect>(UiRect::centred({1200, 120}));
    TextLabel& text = label.add<TextLabel>(title);
    text.fontSize = 72;
    text.bold = true;
}

} // namespace radarline
