/*
 * Flies an interceptor from its launch point, with two separate parts to its heading: ugao, the
 * course, and ugaoSkretanje, a weave added on top. fixedUpdate() moves the missile along their
 * sum, while onTriggerStay() bends only ugao towards a target, so a turn takes effect from the
 * next step. RocketUpdate raises the speed, the homing turn and the weave's rate together. The
 * template, known by its object's name, neither moves nor homes.
 */
#include "game/battle/CoallisionBullet.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/battle/Heading.h"
#include "game/battle/MoverRules.h"
#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"

#include <cmath>

namespace radarline {

void CoallisionBullet::fields(FieldWalk& visit) {
    visit("trailMyMissile", trailMyMissile);
    visit("pozX", pozX);
    visit("pozY", pozY);
    visit("pozicija", pozicija);
    visit("launch", [this] { return launch != nullptr ? launch->name : std::string(); });
    visit("ugao", ugao);
    visit("ugaoSkretanje", ugaoSkretanje);
    visit("Dodatak", Dodatak);
    visit("maxUgaoSkretanja", maxUgaoSkretanja);
}

bool CoallisionBullet::isTemplate() const {
    return templateCheck_.is(gameObject(), object_names::kInterceptor);
}

void CoallisionBullet::start() {
    if (isTemplate()) {
        return;
    }
    const Vec2 at = mover_rules::launch(gameObject(), trailMyMissile, state_->sldSFVol, launch);
    pozX = at.x;
    pozY = at.y;
}

void CoallisionBullet::fixedUpdate() {
    if (isTemplate()) {
        return;
    }
    const float r = state_->RocketUpdate;
    // The weave turns back at ±15, judged on the offset before this step's change.
    if (ugaoSkretanje > 15) {
        Dodatak = -5 - r;
    }
    if (ugaoSkretanje < -15) {
        Dodatak = 5 + r;
    }
    // With r at 0 the offset goes 5, 10, 15, 20 and only then turns back, since 15 itself is not
    // past the limit; the swing is therefore 20 degrees each way. The first leg uses the initial 5
    // whatever r is.
    ugaoSkretanje += Dodatak;

    const float stepLength = 4 + r;
    const Vec2 along = headingVector(ugao + ugaoSkretanje);
    pozX += along.x * stepLength;
    pozY += along.y * stepLength;
    if (mover_rules::outsideFlightArea(pozX, pozY)) {
        scene().destroy(gameObject());
    }
    transform().setPosition({pozX, pozY, 0});
}

void CoallisionBullet::onTriggerStay(Collider& other) {
    if (isTemplate()) {
        return;
    }
    const SceneObject& target = other.owner();
    // Enemy flares are not homed on, although running into one ends the missile in
    // onCollisionEnter().
    if (!target.compareTag(tag_names::kEnemy) && !target.compareTag(tag_names::kEnemyMissile)) {
        return;
    }
    // The sum is signed, so turns to opposite sides cancel out. With r at 0, 40 more turns of 3
    // degrees to one side than to the other reach 120 and homing stops.
    if (std::fabs(maxUgaoSkretanja) >= kTurnBudget) {
        return;
    }
    const float r = state_->RocketUpdate;
    const float turn = 3 + r;
    const float stepLength = 4 + r;
    const Vec3 t = target.transform().position();
    // Squared distance to the target after one step on the given course, leaving out the weave.
    // Only the order of the two results matters, so no square root is needed.
    auto distanceAfter = [&](float heading) {
        const Vec2 along = headingVector(heading);
        const float dx = pozX + along.x * stepLength - t.x;
        const float dy = pozY + along.y * stepLength - t.y;
        return dx * dx + dy * dy;
    };
    // Holding the course is not a choice: even a missile pointing straight at its target turns one
    // way or the other.
    const float lower = ugao - turn;
    const float higher = ugao + turn;
    // On a tie the missile takes the higher heading.
    if (distanceAfter(lower) < distanceAfter(higher)) {
        ugao = lower;
        maxUgaoSkretanja -= turn;
    } else {
        ugao = higher;
        maxUgaoSkretanja += turn;
    }
}

void CoallisionBullet::onCollisionEnter(Collider& other) {
    const SceneObject& body = other.owner();
    if (body.compareTag(tag_names::kSweep)) {
        mover_rules::showWithTrail(gameObject(), trailMyMissile);
    }
    if (body.compareTag(tag_names::kEnemy) || body.compareTag(tag_names::kEnemyFlare) ||
        body.compareTag(tag_names::kEnemyMissile)) {
        mover_rules::hideThenDestroy(gameObject());
    }
}

} // namespace radarline
