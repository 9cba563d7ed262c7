/*
 * Joins a behaviour to its scene and engine through its owner, which must be set first.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Scene.h"

namespace radarline {

void Behaviour::attached() {
    owner().scene().adopt(*this);
}

Engine& Behaviour::engine() const {
    return owner().scene().engine();
}

} // namespace radarline
