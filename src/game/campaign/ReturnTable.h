#pragma once

#include "engine/scene/Behaviour.h"

#include <string>

namespace radarline {

class Button;
class Scene;
class SceneObject;
class UiRect;

// A button that goes to the after-action table. It needs nothing from the scene it sits in, so any
// scene can carry one.
class ReturnTable : public BehaviourOf<ReturnTable> {
public:
    void returnTable();
    std::string_view typeName() const override { return "ReturnTable"; }
};

// A button named `name` under `parent` (a panel) that holds its own ReturnTable.
Button& addReturnTableButton(Scene& scene, SceneObject& parent, const std::string& name, const UiRect& place,
                             const std::string& caption);

} // namespace radarline
