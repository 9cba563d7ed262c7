/*
 * Builds the template object for the player's flare: a collider on the friendly layer, a circle
 * whose glow follows a blinking animator, a sound source and a child object that sheds sparks. The
 * behaviour is added last because it is handed the trail object and the release sound. The whole
 * is parked one template spacing along the launcher template row.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/Composer.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleLayout.h"
#include "game/battle/BattleParts.h"
#include "game/battle/CoalissionMamac.h"
#include "game/battle/PhysicsLayers.h"
#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"

#include <memory>

namespace radarline::battle_parts {

namespace {

using namespace battle_layout;

constexpr Color kFlareHot{255, 236, 170, 255};
// Zero alpha makes each spark fade out as it cools from the hot colour to this one.
constexpr Color kFlareEmber{255, 120, 40, 0};

// The sound is synthesised, not loaded: a short triangle tone that falls from 900 to 260 Hz in
// 0.16 s.
std::shared_ptr<const AudioClip> releaseSound(const synth::Composer& composer) {
    synth::ToneSpec pop;
    pop.wave = synth::Waveform::Triangle;
    pop.startHz = 900;
    pop.endHz = 260;
    pop.seconds = 0.16f;
    pop.amplitude = 0.45f;
    return std::make_shared<AudioClip>(composer.tone("flareRelease", pop));
}

} // namespace

SceneObject& addPlayerFlareTemplate(Scene& scene, GameState& state) {
    SceneObject& flare = scene.create(object_names::kPlayerFlare);
    flare.setTag(tag_names::kPlayerFlare);
    flare.transform().setPosition({kLauncherTemplateRow.x + kTemplateSpacing, kLauncherTemplateRow.y, 0});
    flare.add<Collider>(physics_layers::friendly(Collider::circle(6)));
    Animator& blink = flare.add<Animator>(Animator::blinker(1.0f));
    ShapeRenderer& art = flare.add<ShapeRenderer>();
    art.sortingOrder = 16;
    art.glowFrom = &blink;
    art.add(CircleShape{{0, 0}, 3.5f, true, {kFlareHot, 0, Blend::Add}});
    art.add(CircleShape{{0, 0}, 7, false, {kFlareHot.withAlpha(0.5f), 1.5f, Blend::Add}});
    flare.add<SoundSource>();

    // Sparks shed along the curl.
    SceneObject& trail = scene.create("trailMyMissile", &flare);
    ParticleEffect& sparks = trail.add<ParticleEffect>();
    sparks.sortingOrder = 15;
    sparks.burstCount = 0;
    sparks.emissionRate = 45;
    sparks.looping = true;
    sparks.speed = {4, 18};
    sparks.lifetime = {0.25f, 0.6f};
    sparks.size = {1.0f, 2.0f};
    sparks.drag = 2;
    sparks.startColor = kFlareHot;
    sparks.endColor = kFlareEmber;
    sparks.sparkSeconds = 0.05f;
    // At 45 sparks a second living at most 0.6 s, about 27 are alive at once, so this cap leaves
    // the stream unbroken.
    sparks.maxParticles = 48;
    sparks.playOnAwake = true;
    // The trail starts switched off, so playOnAwake does not set a template shedding sparks.
    trail.setActive(false);

    CoalissionMamac& behaviour = flare.add<CoalissionMamac>(state);
    behaviour.trailMyMissile = &trail;
    behaviour.launch = releaseSound(synth::Composer(scene.engine().audio()));
    return flare;
}

} // namespace radarline::battle_parts
