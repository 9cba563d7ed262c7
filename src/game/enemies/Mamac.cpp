/*
 * Drifts a decoy flare along a fixed heading and shows it on the radar. start() records where and
 * when a copy began; each fixed step then checks its age, moves it, removes it outside the flight
 * area and lets its blink fade. The visibility zone and the sweep light the blink again through
 * the two contact callbacks. The template skips both start() and the steps.
 */
#include "game/enemies/Mamac.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/battle/MoverRules.h"
#include "game/battle/RadarBlink.h"
#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"

#include <cmath>

namespace radarline {

bool Mamac::isTemplate() const {
    return templateCheck_.is(gameObject(), object_names::kEnemyFlare);
}

Animator* Mamac::animator() const {
    return animator_.of(gameObject());
}

void Mamac::start() {
    if (isTemplate()) {
        return;
    }
    const Vec3 at = transform().position();
    pozX = at.x;
    pozY = at.y;
    vreme = static_cast<float>(engine().clock().time());
    if (auto* sparks = gameObject().get<ParticleEffect>()) {
        sparks->play();
    }
}

void Mamac::fixedUpdate() {
    if (isTemplate()) {
        return;
    }
    // A flare that started at time 10 is hidden on the first step at which the clock reads 12 or
    // more. The step does not return here, which is why the move below asks whether the object is
    // already destroyed.
    if (static_cast<float>(engine().clock().time()) - vreme >= kLifeSeconds) {
        mover_rules::hideThenDestroy(gameObject());
    }
    const Vec2 along = heading_(ugao);
    pozX += along.x;
    pozY += along.y;
    if (mover_rules::outsideFlightArea(pozX, pozY)) {
        scene().destroy(gameObject());
    }
    // A flare on its way out stays where it was hidden.
    if (!gameObject().isDestroyed() && std::isfinite(pozX) && std::isfinite(pozY)) {
        transform().setPosition({pozX, pozY, 0});
    }
    radar_blink::fadeAfterHalfBlink(animator());
}

void Mamac::onTriggerEnter(Collider& other) {
    if (other.owner().compareTag(tag_names::kVisibilityZone)) {
        radar_blink::light(animator());
    }
}

void Mamac::onCollisionEnter(Collider& other) {
    if (other.owner().compareTag(tag_names::kSweep)) {
        radar_blink::light(animator());
    }
    // No interceptor bears this tag (they are "Bullet"), so a flare outlives the missile it stops and
    // goes on shielding the aircraft that dropped it.
    if (other.owner().compareTag(tag_names::kUnusedInterceptor)) {
        mover_rules::hideThenDestroy(gameObject());
    }
}

void Mamac::fields(FieldWalk& visit) {
    visit("pozX", pozX);
    visit("pozY", pozY);
    visit("ugao", ugao);
    visit("vreme", vreme);
}

} // namespace radarline
