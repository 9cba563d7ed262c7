/*
 * Assembles the enemy decoy flare's template as a single object with a collider, a blinking
 * animator, two circles, a spark effect and the Mamac script. It needs no turning picture child as
 * the missile does, since circles look the same at any angle.
 */
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleLayout.h"
#include "game/battle/PhysicsLayers.h"
#include "game/enemies/EnemyLookParts.h"
#include "game/enemies/EnemyParts.h"
#include "game/enemies/Mamac.h"
#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"

namespace radarline::battle_parts {

SceneObject& addMamacTemplate(Scene& scene, Vec2 at) {
    SceneObject& flare = scene.create(object_names::kEnemyFlare);
    flare.setTag(tag_names::kEnemyFlare);
    flare.transform().setPosition({at.x, at.y, 0});
    flare.add<Collider>(physics_layers::enemy(Collider::circle(7), physics_layers::kZoneWatchers));
    Animator& blink = flare.add<Animator>(Animator::blinker(1.0f));

    ShapeRenderer& art = flare.add<ShapeRenderer>();
    art.sortingOrder = 9;
    // The circles take their glow from the animator that Mamac lights on contact with the sweep or
    // the zone.
    art.glowFrom = &blink;
    art.add(CircleShape{{0, 0}, 3, true, {enemy_looks::kFlare, 0, Blend::Add}});
    // The ring has the collider's radius of 7, so it outlines the area that stops an interceptor.
    art.add(CircleShape{{0, 0}, 7, false, {enemy_looks::kFlare.withAlpha(0.4f), 1.5f, Blend::Add}});

    // The flare burns: a few sparks fall off it wherever it is, lit or not.
    ParticleEffect& sparks = flare.add<ParticleEffect>();
    sparks.sortingOrder = 9;
    sparks.burstCount = 0;
    sparks.emissionRate = 18;
    sparks.looping = true;
    sparks.speed = {6, 22};
    sparks.lifetime = {0.15f, 0.4f};
    sparks.size = {0.8f, 1.4f};
    sparks.sparkSeconds = 0.08f;
    sparks.sparkWidth = 1.5f;
    sparks.startColor = enemy_looks::kFlare.withAlpha(0.7f);
    // The end colour has zero alpha, so sparks fade out while turning orange.
    sparks.endColor = Color{255, 120, 40, 0};
    sparks.maxParticles = 24;

    flare.add<Mamac>();
    return flare;
}

} // namespace radarline::battle_parts
