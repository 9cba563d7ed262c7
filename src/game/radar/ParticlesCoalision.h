#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

// A maintainer's probe: names, in the debug log, every particle effect whose particles hit its object.
class ParticlesCoalision : public BehaviourOf<ParticlesCoalision> {
public:
    // Called with the object of the effect whose particle hit.
    void onParticleCollision(const SceneObject& effect);
    std::string_view typeName() const override { return "ParticlesCoalision"; }
};

} // namespace radarline
