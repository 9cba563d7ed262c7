#include "engine/scene/Behaviour.h"

#include "engine/scene/Scene.h"

namespace radarline {

void Behaviour::attached() {
    owner().scene().adopt(*this);
}

void Behaviour::visitFields(FieldVisitor& visit) const {
    // Dumping only reads: the walk is the same one that remaps a copy, which is why it is not const.
    FieldWalk walk(visit);
    const_cast<Behaviour*>(this)->fields(walk);
}

void Behaviour::visitReferences(ReferenceVisitor& visit) {
    FieldWalk walk(visit);
    fields(walk);
}

Engine& Behaviour::engine() const {
    return owner().scene().engine();
}

} // namespace radarline
