/*
 * Flies an enemy missile at the radar and ends the battle if it arrives. start() takes the
 * position and one bearing, and fixedUpdate() weaves around that bearing until a collision either
 * stops the missile or calls defeat(). defeat() sets the shared GameOver and this missile's
 * pogodioRadar, after which fixedUpdate() no longer steers but counts Pauza up to the scene
 * change.
 */
#include "game/enemies/EnemyRocketScript.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/battle/Heading.h"
#include "game/battle/MoverRules.h"
#include "game/battle/RadarBlink.h"
#include "game/enemies/EnemyFire.h"
#include "game/names/ObjectNames.h"
#include "game/names/SceneNames.h"
#include "game/names/TagNames.h"

#include <cmath>

namespace radarline {

namespace {

void show(SceneObject* object, bool shown) {
    if (object != nullptr) {
        object->setActive(shown);
    }
}

void playTrail(SceneObject* trail) {
    if (trail != nullptr) {
        if (auto* particles = trail->get<ParticleEffect>()) {
            particles->play();
        }
    }
}

} // namespace

// The template is known by its object name, so a copy must bear another name to fly.
bool EnemyRocketScript::isTemplate() const {
    return templateCheck_.is(gameObject(), object_names::kEnemyMissile);
}

int EnemyRocketScript::speed() const {
    return enemy_fire::speedForLevel(state_->Level);
}

void EnemyRocketScript::start() {
    if (btnPause == nullptr) {
        if (SceneObject* button = scene().find(object_names::kPauseButton)) {
            btnPause = button->get<Button>();
        }
    }
    if (!isTemplate()) {
        radar_blink::light(gameObject().get<Animator>());
        show(trailEnemyMissile, true);
        playTrail(trailEnemyMissile);
        if (auto* sound = gameObject().get<SoundSource>()) {
            sound->setVolume(state_->sldSFVol);
            sound->playOneShot(impact3, 1.0f);
        }
    }
    const Vec3 at = transform().position();
    pozX = at.x;
    pozY = at.y;
    // The bearing is taken once, from the starting point; later steps swing around it and do not
    // aim again.
    teta = enemy_fire::bearingToRadar({pozX, pozY}, pozicijaCentra);
}

void EnemyRocketScript::fixedUpdate() {
    if (isTemplate()) {
        return;
    }
    if (!pogodioRadar) {
        const int step = speed();
        const float s = ugaoSkretanje;
        // The swing turns back only after passing 15 degrees. With a speed of 4 it goes 5, 10, 15,
        // 20 on the initial Dodatak of 5, then 16, 12 and so on down to -16, then up again by 4.
        // The speed is thus both the distance and the degrees per step.
        if (s > 15) {
            Dodatak = static_cast<float>(-step);
        }
        if (s < -15) {
            Dodatak = static_cast<float>(step);
        }
        ugaoSkretanje = s + Dodatak;
        const Vec2 along = headingVector(teta + ugaoSkretanje);
        const auto v = static_cast<float>(step);
        pozX += v * along.x;
        pozY += v * along.y;
        // A position that is not finite ends the missile here, before it can reach the transform.
        if (enemy_fire::outside(pozX, pozY) || !std::isfinite(pozX) || !std::isfinite(pozY)) {
            scene().destroy(gameObject());
        } else {
            transform().setPosition({pozX, pozY, 0});
        }
    }
    if (state_->GameOver) {
        Pauza += engine().clock().deltaTime();
        if (Pauza > kSecondsToTable) {
            // defeat() locked the pause button, so it is released before the scene changes.
            if (btnPause != nullptr) {
                btnPause->interactable = true;
            }
            scene().destroy(gameObject());
            engine().loadScene(scene_names::kTable);
        }
    }
}

void EnemyRocketScript::stop() {
    enemy_fire::stopWithHitEffect(scene(), gameObject());
}

void EnemyRocketScript::defeat() {
    if (btnPause != nullptr) {
        btnPause->interactable = false;
    }
    state_->GameOver = true;
    if (explosionFire != nullptr) {
        SceneObject& fire = explosionFire->owner();
        fire.setActive(true);
        // Every effect of the explosion goes off, and its blast sounds.
        for (Transform* part : fire.transform().children()) {
            if (auto* effect = part->owner().get<ParticleEffect>()) {
                effect->play();
            }
        }
        explosionFire->play();
        if (auto* blast = fire.get<SoundSource>()) {
            blast->play();
        }
    }
    if (SceneObject* glass = scene().find(object_names::kCrackedGlass)) {
        glass->setActive(false);
    }
    // The missile is hidden, not destroyed, because its own fixedUpdate() must still count to the
    // table. pogodioRadar keeps the steering from putting it back on its course.
    transform().setPosition(mover_rules::kOutOfSight);
    Pauza = 0;
    pogodioRadar = true;
}

void EnemyRocketScript::onCollisionEnter(Collider& other) {
    const SceneObject& body = other.owner();
    if (body.compareTag(tag_names::kSweep)) {
        radar_blink::light(gameObject().get<Animator>());
        show(trailEnemyMissile, true);
    }
    if (body.compareTag(tag_names::kInterceptor) || body.compareTag(tag_names::kPlayerFlare)) {
        stop();
    }
    // Once GameOver is set, a further missile reaching the radar does not set off the explosion
    // again.
    if (body.compareTag(tag_names::kPlayerRadar) && !state_->GameOver) {
        defeat();
    }
}

void EnemyRocketScript::fields(FieldWalk& visit) {
    visit("trailEnemyMissile", trailEnemyMissile);
    visit("pozX", pozX);
    visit("pozY", pozY);
    visit("teta", teta);
    visit("Pauza", Pauza);
    visit("pozicijaCentra", pozicijaCentra);
    visit("impact3", [this] { return impact3 ? std::string_view(impact3->name) : std::string_view(); });
    visit("explosionFire", explosionFire);
    visit("btnPause", btnPause);
    visit("ugaoSkretanje", ugaoSkretanje);
    visit("Dodatak", Dodatak);
    visit("pogodioRadar", pogodioRadar);
}

} // namespace radarline
