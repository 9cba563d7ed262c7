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
class Slider;
class TextLabel;

// Builders of the menus' widgets in the radar look, so every menu screen reads the same.
namespace menu_widgets {

// A full-screen root panel; higher sort orders lie on top.
SceneObject& addCanvas(Scene& scene, const std::string& name, int sortOrder = 0);
// A framed box on a canvas; it stops touches from reaching what lies beneath.
SceneObject& addBox(Scene& scene, SceneObject& parent, const std::string& name, UiRect rect, Color fill,
                    Color border);
TextLabel& addText(Scene& scene, SceneObject& parent, const std::string& name, const std::string& text,
                   UiRect rect, float size, Color color, HAlign align = HAlign::Centre);
Button& addButton(Scene& scene, SceneObject& parent, const std::string& name, const std::string& caption,
                  UiRect rect, float size = 40);
// A caption above a slider from 0 to 1.
Slider& addSlider(Scene& scene, SceneObject& parent, const std::string& name, const std::string& caption,
                  UiRect rect);

} // namespace menu_widgets
} // namespace radarline
