/*
 * Builds the child objects that give an enemy mover its look: a looping particle trail and a
 * picture child turned by FaceMotion. Both hang under the mover and are returned, so the caller
 * can add shapes to them or switch them off.
 */
#include "game/enemies/EnemyLookParts.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Scene.h"
#include "game/enemies/FaceMotion.h"

namespace radarline::enemy_looks {

SceneObject& addTrail(Scene& scene, SceneObject& mover, Color colour, float rate, float life, float size) {
    std::string name = "trail";
    name += mover.name();
    SceneObject& trail = scene.create(std::move(name), &mover);
    ParticleEffect& fx = trail.add<ParticleEffect>();
    fx.sortingOrder = 8;
    fx.burstCount = 0;
    fx.emissionRate = rate;
    fx.looping = true;
    fx.speed = {0, 4};
    // A life of 1.4 gives particles lives between 0.84 and 1.4.
    fx.lifetime = {life * 0.6f, life};
    fx.size = {size * 0.7f, size};
    fx.endSizeFactor = 0.3f;
    fx.startColor = colour.withAlpha(0.8f);
    fx.endColor = colour.withAlpha(0);
    fx.maxParticles = 160;
    return trail;
}

SceneObject& addPicture(Scene& scene, SceneObject& mover, const char* name) {
    SceneObject& picture = scene.create(name, &mover);
    picture.add<FaceMotion>();
    return picture;
}

} // namespace radarline::enemy_looks
