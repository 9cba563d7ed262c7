#include "game/radar/dot.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/radar/RadarBlink.h"

namespace radarline::radar {

namespace {

void blipStep(SceneObject& self) {
    radar_blink::fadeAfterHalfBlink(self.get<Animator>());
}

void blipContact(SceneObject& self, const Collider& other) {
    if (other.owner().compareTag("Pin")) {
        radar_blink::light(self.get<Animator>());
    }
}

} // namespace

void dot::fixedUpdate() {
    blipStep(gameObject());
}

void dot::onCollisionEnter(Collider& other) {
    blipContact(gameObject(), other);
}

void madefor::fixedUpdate() {
    blipStep(gameObject());
}

void madefor::onCollisionEnter(Collider& other) {
    blipContact(gameObject(), other);
}

} // namespace radarline::radar
