/*
 * Each reported hit writes its own log entry; repeated names aren't merged.
 */
#include "game/radar/ParticlesCoalision.h"

#include "engine/core/Engine.h"

namespace radarline {

void ParticlesCoalision::onParticleCollision(const SceneObject& effect) {
    engine().log().write(effect.name());
}

} // namespace radarline
