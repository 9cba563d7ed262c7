/*
 * Each helper creates a named child of the given parent, adds its layout rectangle and one widget,
 * and returns the widget for further setup.
 */
#include "engine/ui/UiBuild.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

namespace radarline::ui_build {

TextLabel& addTextLabel(Scene& scene, SceneObject& parent, const std::string& name, const std::string& text,
                        const UiRect& rect, float size, Color color, HAlign align) {
    SceneObject& object = scene.create(name, &parent);
    object.add<UiRect>(rect);
    TextLabel& label = object.add<TextLabel>(text);
    label.fontSize = size;
    label.color = color;
    label.hAlign = align;
    return label;
}

Button& addButton(Scene& scene, SceneObject& parent, const std::string& name, const std::string& caption,
                  const UiRect& rect, float size) {
    SceneObject& object = scene.create(name, &parent);
    object.add<UiRect>(rect);
    Button& button = object.add<Button>(caption);
    // Just the text size is set here; the button's other looks keep their defaults until the
    // caller changes them through the returned reference.
    button.fontSize = size;
    return button;
}

} // namespace radarline::ui_build
