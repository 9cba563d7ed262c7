#pragma once

#include "engine/math/Vec.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiRect.h"

#include <string>

namespace radarline {

class Button;
class Scene;
class SceneObject;
class TextLabel;

// Small helpers shared by the table's scene parts: widgets placed by their top-left corner inside a
// parent laid out from its own top-left, the way the table is drawn up.
namespace table_widgets {

// x to the right and y down from the parent's top-left corner, in reference units.
UiRect fromTopLeft(float x, float y, float width, float height);

TextLabel& addLabel(Scene& scene, SceneObject& parent, const std::string& name, const std::string& text,
                    const UiRect& place, float size, Color color, HAlign align = HAlign::Left);
Button& addButton(Scene& scene, SceneObject& parent, const std::string& name, const std::string& caption,
                  const UiRect& place, float size);
// A prompt: a framed panel that stops touches from reaching the table under it. Hidden until shown.
SceneObject& addPrompt(Scene& scene, SceneObject& parent, const std::string& name, Vec2 size);

} // namespace table_widgets
} // namespace radarline
