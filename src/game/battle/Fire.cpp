/*
 * Turns a press of the fire button into one interceptor and then holds further launches back for
 * the rearm time. Pucanj is true while rearming: launch() sets it and zeroes VremePucanja,
 * fixedUpdate() runs that clock and clears both, and the rearm readings are worked out from the
 * pair. press() checks rearming and ammunition before it calls launch(), which does not check them
 * itself.
 */
#include "game/battle/Fire.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/battle/ButtonWord.h"
#include "game/battle/CoallisionBullet.h"
#include "game/battle/Heading.h"

#include <algorithm>
#include <cmath>

namespace radarline {

void Fire::fields(FieldWalk& visit) {
    visit("bulletPrefab", bulletPrefab);
    visit("firePosition", firePosition);
    visit("PozicijaPreseka", PozicijaPreseka);
    visit("bulletSpeed", bulletSpeed);
    visit("btnFire", btnFire);
    visit("teta", teta);
    visit("VremePucanja", VremePucanja);
    visit("Pucanj", Pucanj);
    visit("word", word);
    visit("launches", launches_);
}

float Fire::headingTowards(float fromX, float fromY, float toX, float toY) {
    // Straight up or down is answered here because the slope below would divide by zero.
    if (toX == fromX) {
        return toY > fromY ? 90.0f : -90.0f;
    }
    float heading = arctangentDegrees((fromY - toY) / (fromX - toX));
    if (toX < fromX) {
        // The slope is the same for opposite directions, so aims to the left need half a turn
        // more: from (0, 0) to (-10, 10) the arctangent gives -45 and the heading is 135.
        heading += 180;
    }
    return heading;
}

void Fire::press() {
    // The clock stops only for a pause: nothing of a paused battle changes until it runs again.
    if (engine().clock().timeScale() == 0) {
        return;
    }
    // A press that launches nothing says why at once, so that the player never wonders whether the
    // button heard them.
    const char* refusal = nullptr;
    if (Pucanj) {
        refusal = "REARMING";
    } else if (!(state_->Ammo > 0)) {
        refusal = "NO MISSILES";
    } else if (!launch()) {
        refusal = "AIM";
    }
    if (refusal != nullptr && word != nullptr) {
        word->say(refusal);
    }
}

bool Fire::launch() {
    if (bulletPrefab == nullptr || firePosition == nullptr || PozicijaPreseka == nullptr) {
        return false;
    }
    const Vec3 from = firePosition->transform().position();
    const Vec3 to = PozicijaPreseka->transform().position();
    // Two equal points give no direction. Refusing here, before anything changes, costs the player
    // neither a missile nor the rearm time.
    if (to.x == from.x && to.y == from.y) {
        return false;
    }
    teta = headingTowards(from.x, from.y, to.x, to.y);
    SceneObject& copy = scene().instantiate(*bulletPrefab, from, firePosition->transform().rotation());
    if (auto* missile = copy.get<CoallisionBullet>()) {
        // The missile steers by ugao and not by the rotation it was created with, so its copy must
        // be given the heading.
        missile->ugao = teta;
    }
    state_->Ammo -= 1;
    if (btnFire != nullptr) {
        btnFire->interactable = false;
    }
    VremePucanja = 0;
    Pucanj = true;
    ++launches_;
    return true;
}

double Fire::rearmSeconds() const {
    return 8.5 - static_cast<double>(state_->RearmUpdate);
}

double Fire::rearmSecondsLeft() const {
    if (!Pucanj) {
        return 0;
    }
    // The clock may already equal or pass the total if the upgrade shortens it in mid-rearm; the
    // result stays at 0.
    return std::max(0.0, rearmSeconds() - static_cast<double>(VremePucanja));
}

float Fire::rearmProgress() const {
    if (!Pucanj) {
        return 1;
    }
    const double total = rearmSeconds();
    // An upgrade of 8.5 or more leaves no time to divide by, and counts as ready.
    if (!(total > 0)) {
        return 1;
    }
    return static_cast<float>(std::clamp(static_cast<double>(VremePucanja) / total, 0.0, 1.0));
}

void Fire::fixedUpdate() {
    if (!Pucanj) {
        return;
    }
    VremePucanja += engine().clock().fixedDeltaTime();
    // The total is read afresh at each step, so a changed upgrade applies to a rearm already
    // running. The comparison is strict: a clock exactly at the total waits one more step.
    if (rearmSeconds() < static_cast<double>(VremePucanja)) {
        if (btnFire != nullptr) {
            btnFire->interactable = true;
        }
        VremePucanja = 0;
        Pucanj = false;
    }
}

} // namespace radarline
