/*
 * Two blip behaviours work the same way: start finds the Animator on their own object, a contact
 * passes through blipContact to light it, and each fixed step hands it to radar_blink for fading.
 */
#include "game/radar/dot.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/battle/RadarBlink.h"
#include "game/names/TagNames.h"

namespace radarline::radar {

namespace {

// Contacts with objects not tagged as the sweep leave the blink alone.
void blipContact(Animator* animator, const Collider& other) {
    if (other.owner().compareTag(tag_names::kSweep)) {
        radar_blink::light(animator);
    }
}

} // namespace

void dot::start() {
    animator_ = gameObject().get<Animator>();
}

void dot::fixedUpdate() {
    radar_blink::fadeAfterHalfBlink(animator_);
}

void dot::onCollisionEnter(Collider& other) {
    blipContact(animator_, other);
}

void madefor::start() {
    animator_ = gameObject().get<Animator>();
}

void madefor::fixedUpdate() {
    radar_blink::fadeAfterHalfBlink(animator_);
}

void madefor::onCollisionEnter(Collider& other) {
    blipContact(animator_, other);
}

} // namespace radarline::radar
