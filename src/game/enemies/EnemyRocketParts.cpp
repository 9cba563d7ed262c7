/*
 * Assembles the enemy missile's template: a tagged body with collider, blinking animator and sound
 * source, a picture child and a trail child. The script is added last and handed the trail, the
 * radar, the launch sound and the explosion.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleLayout.h"
#include "game/battle/PhysicsLayers.h"
#include "game/enemies/EnemyLookParts.h"
#include "game/enemies/EnemyParts.h"
#include "game/enemies/EnemyRocketScript.h"
#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"

namespace radarline::battle_parts {

SceneObject& addEnemyRocketTemplate(Scene& scene, const EnemyTargets& targets, Vec2 at) {
    SceneObject& rocket = scene.create(object_names::kEnemyMissile);
    rocket.setTag(tag_names::kEnemyMissile);
    rocket.transform().setPosition({at.x, at.y, 0});
    rocket.add<Collider>(physics_layers::enemy(Collider::circle(5), physics_layers::kHomingTargets));
    Animator& blink = rocket.add<Animator>(Animator::blinker(1.0f));
    rocket.add<SoundSource>();

    SceneObject& picture = enemy_looks::addPicture(scene, rocket, "picture");
    ShapeRenderer& art = picture.add<ShapeRenderer>();
    art.sortingOrder = 12;
    art.glowFrom = &blink;
    // The nose lies at +x, the direction of zero degrees, because FaceMotion turns the picture by
    // the plain angle of its motion.
    art.add(PolygonShape{
        {{9, 0}, {-5, 3.5f}, {-3, 0}, {-5, -3.5f}}, true, {enemy_looks::kMissile, 0, Blend::Add}});
    art.add(CircleShape{{0, 0}, 9, false, {enemy_looks::kMissile.withAlpha(0.5f), 1.5f, Blend::Add}});

    // The state is dereferenced here, so it must be set before this call.
    auto& rule = rocket.add<EnemyRocketScript>(*targets.state);
    rule.trailEnemyMissile = &enemy_looks::addTrail(scene, rocket, enemy_looks::kMissile, 45, 1.4f, 2.0f);
    // The trail starts switched off; the script shows it when a copy starts or a sweep touches the
    // missile.
    rule.trailEnemyMissile->setActive(false);
    rule.pozicijaCentra = targets.radar;
    rule.impact3 = targets.sounds.missileLaunch;
    rule.explosionFire = targets.explosionFire;
    return rocket;
}

} // namespace radarline::battle_parts
