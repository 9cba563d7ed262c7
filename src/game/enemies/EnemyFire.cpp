#include "game/enemies/EnemyFire.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Scene.h"
#include "game/battle/Heading.h"
#include "game/battle/MoverRules.h"
#include "game/names/ObjectNames.h"

#include <cmath>

namespace radarline::enemy_fire {

int speedForLevel(int level) {
    return level / 40 + 1;
}

float bearing(Vec2 from, Vec2 aim) {
    const float dy = from.y - aim.y;
    const float dx = from.x - aim.x;
    if (dx == 0) {
        // Straight above or below the aim the quotient is infinite and the arctangent would send the
        // missile straight away from it; it goes straight at it instead.
        return dy > 0 ? -90.0f : 90.0f;
    }
    const float quotient = dy / dx;
    float degrees = arctangentDegrees(quotient);
    if (from.x > -150) {
        degrees += 180;
    }
    return degrees;
}

void stopWithHitEffect(Scene& scene, SceneObject& mover) {
    if (SceneObject* effect = scene.find(object_names::kMissileHitSparks)) {
        effect->transform().setPosition(mover.transform().position());
        if (auto* particles = effect->get<ParticleEffect>()) {
            particles->play();
        }
    }
    mover_rules::hideThenDestroy(mover);
}

float bearingToRadar(Vec2 from, const SceneObject* radarCentre) {
    const Vec3 aim = radarCentre != nullptr ? radarCentre->transform().position() : Vec3{};
    return bearing(from, aim.xy());
}

} // namespace radarline::enemy_fire
