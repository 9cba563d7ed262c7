/*
 * Animates a ring by its age: flash restarts it, update ages it up to kSeconds, and draw turns the
 * age into radius and opacity.
 */
#include "game/battle/KillRing.h"

#include "engine/core/Engine.h"
#include "engine/render/ShapeRenderer.h"

#include <algorithm>

namespace radarline {

void KillRing::fields(FieldWalk& visit) {
    visit("art", art);
    visit("age", age_);
}

void KillRing::flash(Vec3 where) {
    transform().setPosition(where);
    age_ = 0;
    draw();
}

void KillRing::update() {
    if (age_ >= kSeconds) {
        return;
    }
    age_ = std::min(kSeconds, age_ + engine().clock().deltaTime());
    draw();
}

void KillRing::draw() {
    if (art == nullptr) {
        return;
    }
    // Halfway, at 0.25 s, t is 0.5 and opened 0.75, so the radius is 10 + 60 * 0.75 = 55 at half
    // opacity.
    const float t = age_ / kSeconds;
    // Quick to open, slowing as it fades: an ease-out on the radius.
    const float opened = 1 - (1 - t) * (1 - t);
    art->alpha = 1 - t;
    for (Shape& shape : art->shapes) {
        if (auto* circle = std::get_if<CircleShape>(&shape)) {
            circle->radius = kStartRadius + (kEndRadius - kStartRadius) * opened;
        }
    }
}

} // namespace radarline
