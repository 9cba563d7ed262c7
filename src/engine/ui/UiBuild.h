#pragma once

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiRect.h"

#include <string>

namespace radarline {

class Button;
class Scene;
class SceneObject;
class TextLabel;

// The building blocks every screen makes its widgets from: a new child object of `parent` laid out by
// `rect`, carrying the one widget. The screens' own helpers add their looks and defaults on top.
namespace ui_build {

TextLabel& addTextLabel(Scene& scene, SceneObject& parent, const std::string& name, const std::string& text,
                        const UiRect& rect, float size, Color color, HAlign align);
Button& addButton(Scene& scene, SceneObject& parent, const std::string& name, const std::string& caption,
                  const UiRect& rect, float size);

} // namespace ui_build
} // namespace radarline
