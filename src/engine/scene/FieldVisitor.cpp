/*
 * Looks up a component's object here because the header only forward-declares Component.
 */
#include "engine/scene/FieldVisitor.h"

#include "engine/scene/Component.h"

namespace radarline {

const SceneObject& FieldVisitor::ownerOf(const Component& component) {
    return component.owner();
}

} // namespace radarline
