/*
 * Flies a pulse in a straight line at the radar and lowers the player's upgrades if it arrives.
 * start fixes the bearing once, fixedUpdate advances the position along it, and collisions light
 * the pulse, stop it or let it strike. The object bearing the template's name neither moves nor
 * plays its launch sound.
 */
#include "game/enemies/EWPulse.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLabel.h"
#include "game/battle/MoverRules.h"
#include "game/battle/RadarBlink.h"
#include "game/enemies/EnemyFire.h"
#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"

#include <cmath>

namespace radarline {

namespace {

// Values of 1 or less are left alone: 1.1 goes to 1.06, 1.02 and 0.98, and then stays.
void wear(float& upgrade) {
    if (upgrade > 1) {
        upgrade -= EWPulse::kWear;
    }
}

} // namespace

bool EWPulse::isTemplate() const {
    return templateCheck_.is(gameObject(), object_names::kJammingPulse);
}

void EWPulse::start() {
    if (!isTemplate()) {
        if (auto* sound = gameObject().get<SoundSource>()) {
            sound->setVolume(state_->sldSFVol);
            sound->playOneShot(impact3, 1.0f);
        }
        // Dark until the sweep finds it; the trail waits, emitting, for its first reveal.
        if (trailEnemyMissile != nullptr) {
            trailEnemyMissile->setActive(false);
            if (auto* particles = trailEnemyMissile->get<ParticleEffect>()) {
                particles->play();
            }
        }
    }
    const Vec3 at = transform().position();
    pozX = at.x;
    pozY = at.y;
    teta = enemy_fire::bearingToRadar({pozX, pozY}, pozicijaCentra);
}

void EWPulse::fixedUpdate() {
    // Without this the template would fly out of the yard and be destroyed, leaving nothing to
    // copy.
    if (isTemplate()) {
        return;
    }
    // Read afresh each step with whole-number division: level 39 gives 1, level 40 gives 2.
    const auto v = static_cast<float>(enemy_fire::speedForLevel(state_->Level));
    const Vec2 along = heading_(teta);
    pozX += v * along.x;
    pozY += v * along.y;
    // The range test is false for a NaN, so the finite checks are what catch it.
    if (enemy_fire::outside(pozX, pozY) || !std::isfinite(pozX) || !std::isfinite(pozY)) {
        scene().destroy(gameObject());
    } else {
        transform().setPosition({pozX, pozY, 0});
    }
    Animator* anim = animator_.of(gameObject());
    if (anim != nullptr && anim->getBool(radar_blink::kLitFlag)) {
        radar_blink::fadeAfterHalfBlink(anim);
        // The flag was set just above, so finding it clear means the fade ended in this step and
        // the trail goes dark too.
        if (!anim->getBool(radar_blink::kLitFlag) && trailEnemyMissile != nullptr) {
            trailEnemyMissile->setActive(false);
        }
    }
}

void EWPulse::strike() {
    GameState& s = *state_;
    wear(s.RadarUpdate);
    wear(s.RocketUpdate);
    wear(s.RearmUpdate);
    if (NewPoints != nullptr) {
        // Moves the points label to the place of impact; no points are added here.
        NewPoints->owner().transform().setPosition(transform().position());
    }
    // Gone where it struck: the label rises from there.
    scene().destroy(gameObject());
}

void EWPulse::onCollisionEnter(Collider& other) {
    const SceneObject& body = other.owner();
    if (body.compareTag(tag_names::kSweep)) {
        radar_blink::light(gameObject().get<Animator>());
        if (trailEnemyMissile != nullptr) {
            trailEnemyMissile->setActive(true);
        }
    }
    if (body.compareTag(tag_names::kInterceptor) || body.compareTag(tag_names::kPlayerFlare)) {
        enemy_fire::stopWithHitEffect(scene(), gameObject());
    }
    // Once the game is over a pulse reaching the radar changes no upgrades.
    if (body.compareTag(tag_names::kPlayerRadar) && !state_->GameOver) {
        strike();
    }
}

void EWPulse::fields(FieldWalk& visit) {
    visit("trailEnemyMissile", trailEnemyMissile);
    visit("pozX", pozX);
    visit("pozY", pozY);
    visit("teta", teta);
    visit("pozicijaCentra", pozicijaCentra);
    visit("impact3", [this] { return impact3 ? std::string_view(impact3->name) : std::string_view(); });
    visit("NewPoints", NewPoints);
}

} // namespace radarline
