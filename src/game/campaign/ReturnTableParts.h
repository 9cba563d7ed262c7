#pragma once

#include <string>

namespace radarline {

class Button;
class Scene;
class SceneObject;
class UiRect;

// A button named `name` under `parent` (a panel) that holds its own ReturnTable.
Button& addReturnTableButton(Scene& scene, SceneObject& parent, const std::string& name, const UiRect& place,
                             const std::string& caption);

} // namespace radarline
