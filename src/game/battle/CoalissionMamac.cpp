/*
 * Flies the player's decoy flare in fixed steps from the point that mover_rules::launch gives. A
 * turn drawn once in start() is added to the heading at each step while the speed runs down, which
 * bends the path into a curl. The template, known by its object's name, makes the draw but neither
 * launches nor moves.
 */
#include "game/battle/CoalissionMamac.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/battle/Heading.h"
#include "game/battle/MoverRules.h"
#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"

namespace radarline {

void CoalissionMamac::fields(FieldWalk& visit) {
    visit("trailMyMissile", trailMyMissile);
    visit("pozX", pozX);
    visit("pozY", pozY);
    visit("pozicija", pozicija);
    visit("launch", [this] { return launch != nullptr ? launch->name : std::string(); });
    visit("ugao", ugao);
    visit("BrzinaMamca", BrzinaMamca);
    visit("ugaoSkretanje", ugaoSkretanje);
    visit("Dodatak", Dodatak);
}

void CoalissionMamac::start() {
    // The template draws too, so a scene's draws do not depend on whether its copies exist yet.
    Dodatak = static_cast<float>(engine().random().range(-4, 4));
    if (templateCheck_.is(gameObject(), object_names::kPlayerFlare)) {
        return;
    }
    const Vec2 at = mover_rules::launch(gameObject(), trailMyMissile, state_->sldSFVol, launch);
    pozX = at.x;
    pozY = at.y;
}

void CoalissionMamac::fixedUpdate() {
    if (templateCheck_.is(gameObject(), object_names::kPlayerFlare)) {
        return;
    }
    // From 5, 62 steps of 0.08 leave 0.04 and the 63rd takes the speed below zero, which ends the
    // flare.
    BrzinaMamca -= 0.08f;
    if (BrzinaMamca < 0) {
        mover_rules::hideThenDestroy(gameObject());
    }
    // The offset grows by the same amount each step: a draw of 3 puts the flare 3 degrees off ugao
    // on the first step and 30 on the tenth. A draw of 0 flies straight.
    ugaoSkretanje += Dodatak;
    const Vec2 along = headingVector(ugao + ugaoSkretanje);
    pozX += BrzinaMamca * along.x;
    pozY += BrzinaMamca * along.y;
    if (mover_rules::outsideFlightArea(pozX, pozY)) {
        scene().destroy(gameObject());
    }
    transform().setPosition({pozX, pozY, 0});
}

void CoalissionMamac::onCollisionEnter(Collider& other) {
    const SceneObject& body = other.owner();
    if (body.compareTag(tag_names::kSweep)) {
        mover_rules::showWithTrail(gameObject(), trailMyMissile);
    }
    if (body.compareTag(tag_names::kEnemyMissile)) {
        mover_rules::hideThenDestroy(gameObject());
    }
}

} // namespace radarline
