/*
 * Thin builders for the table's widgets: labels and buttons pass straight to ui_build, while a
 * prompt is assembled here from an object, a centred rectangle and a panel.
 */
#include "game/campaign/TableWidgetParts.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiStyle.h"

namespace radarline::table_widgets {

UiRect fromTopLeft(float x, float y, float width, float height) {
    // The anchor {0, 1} is the parent's top-left corner with y pointing up, so the downward y is
    // negated: x 108, y 6 becomes the offset (108, -6).
    return UiRect::at({0, 1}, {x, -y}, {width, height});
}

TextLabel& addLabel(Scene& scene, SceneObject& parent, const std::string& name, const std::string& text,
                    const UiRect& place, float size, Color color, HAlign align) {
    return ui_build::addTextLabel(scene, parent, name, text, place, size, color, align);
}

Button& addButton(Scene& scene, SceneObject& parent, const std::string& name, const std::string& caption,
                  const UiRect& place, float size) {
    return ui_build::addButton(scene, parent, name, caption, place, size);
}

SceneObject& addPrompt(Scene& scene, SceneObject& parent, const std::string& name, Vec2 size) {
    SceneObject& object = scene.create(name, &parent);
    object.add<UiRect>(UiRect::centred(size));
    Panel& panel = object.add<Panel>();
    panel.background = Color{3, 16, 8, 255};
    panel.border = UiStyle::panelBorder;
    panel.borderWidth = 3;
    // A prompt asks for an answer: the table behind it waits, dimmed, until it goes.
    panel.modal = true;
    // Starts inactive, so the modal panel blocks no touches until a caller activates the returned
    // object.
    object.setActive(false);
    return object;
}

} // namespace radarline::table_widgets
