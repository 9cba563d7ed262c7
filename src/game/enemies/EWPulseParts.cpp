/*
 * Builds the pulse template that electronic-warfare aircraft fire, wiring EWPulse to the radar,
 * launch sound and points label from targets.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleLayout.h"
#include "game/battle/PhysicsLayers.h"
#include "game/enemies/EWPulse.h"
#include "game/enemies/EnemyLookParts.h"
#include "game/enemies/EnemyParts.h"
#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"

namespace radarline::battle_parts {

SceneObject& addEWPulseTemplate(Scene& scene, const EnemyTargets& targets, Vec2 at) {
    // EWPulse recognises its template by this exact name, so the two must use the same constant.
    SceneObject& pulse = scene.create(object_names::kJammingPulse);
    // Borne by enemy missiles too: interceptors home on it and player flares stop it as they stop
    // missiles, which is what the player's defences are for.
    pulse.setTag(tag_names::kEnemyMissile);
    pulse.transform().setPosition({at.x, at.y, 0});
    pulse.add<Collider>(physics_layers::enemy(Collider::circle(6), physics_layers::kHomingTargets));
    Animator& blink = pulse.add<Animator>(Animator::blinker(1.0f));
    // EWPulse looks this up in start to play the launch sound, and stays silent without it.
    pulse.add<SoundSource>();

    ShapeRenderer& art = pulse.add<ShapeRenderer>();
    art.sortingOrder = 12;
    art.glowFrom = &blink;
    // A solid core of radius 4 inside rings of 8 and 13, the outer one fainter; the collider's
    // radius of 6 falls between the core and the first ring.
    art.add(CircleShape{{0, 0}, 4, true, {enemy_looks::kPulse, 0, Blend::Add}});
    art.add(CircleShape{{0, 0}, 8, false, {enemy_looks::kPulse, 2, Blend::Add}});
    art.add(CircleShape{{0, 0}, 13, false, {enemy_looks::kPulse.withAlpha(0.45f), 1.5f, Blend::Add}});

    auto& rule = pulse.add<EWPulse>(*targets.state);
    rule.trailEnemyMissile = &enemy_looks::addTrail(scene, pulse, enemy_looks::kPulse, 40, 1.2f, 2.4f);
    // Keeps the template's trail dark, since start hides the trail only on copies.
    rule.trailEnemyMissile->setActive(false);
    rule.pozicijaCentra = targets.radar;
    rule.impact3 = targets.sounds.pulseLaunch;
    rule.NewPoints = targets.points;
    return pulse;
}

} // namespace radarline::battle_parts
