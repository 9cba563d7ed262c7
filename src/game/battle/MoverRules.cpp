#include "game/battle/MoverRules.h"

#include "engine/scene/Scene.h"

namespace radarline::mover_rules {

bool isTemplate(const SceneObject& object, std::string_view templateName) {
    return object.name() == templateName;
}

void hideThenDestroy(SceneObject& object) {
    object.transform().setPosition(kOutOfSight);
    object.scene().destroy(object);
}

} // namespace radarline::mover_rules
