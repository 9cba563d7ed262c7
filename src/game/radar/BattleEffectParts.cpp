#include "engine/audio/Composer.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "game/battle/BattleLayout.h"
#include "game/battle/KillRing.h"
#include "game/names/ObjectNames.h"
#include "game/radar/Huk.h"
#include "game/radar/NewPointsScript.h"
#include "game/radar/OpisNeprijatelja.h"
#include "game/radar/RadarParts.h"
#include "game/radar/buzz.h"

namespace radarline::battle_parts {

namespace {

using namespace battle_layout;

constexpr Color kPoints{255, 215, 120, 255};

ParticleEffect& addBurst(Scene& scene, const char* name, int count, ValueRange speed, Color from, Color to) {
    SceneObject& object = scene.create(name);
    object.transform().setPosition({-1000, -1000, 0});
    ParticleEffect& fx = object.add<ParticleEffect>();
    fx.sortingOrder = 15;
    fx.burstCount = count;
    fx.speed = speed;
    fx.lifetime = {0.35f, 1.1f};
    fx.size = {1.5f, 4.0f};
    fx.drag = 2.2f;
    fx.endSizeFactor = 0.4f;
    fx.sparkSeconds = 0.08f;
    fx.sparkWidth = 3.5f;
    fx.startColor = from;
    fx.endColor = to;
    return fx;
}

TextLabel& addFloatingPoints(Scene& scene) {
    SceneObject& label = scene.create(object_names::kPointsCaption);
    // Resting above the picture until a kill places it.
    label.transform().setPosition({kRadarCentre.x, 1200, 0});
    TextLabel& text = label.add<TextLabel>("");
    ShapeRenderer& art = label.add<ShapeRenderer>();
    art.sortingOrder = 40;
    // A dark plate under the words, as the captions over the scope have: the sweep's glow and a kill's
    // burst pass under them. The script sizes both to the words.
    art.add(PolygonShape{{}, true, {kCaptionPlate, 1}});
    art.add(TextShape{{0, NewPointsScript::kWordsAbove},
                      "",
                      NewPointsScript::kWordsSize,
                      HAlign::Centre,
                      VAlign::Bottom,
                      true,
                      {kPoints, 1}});
    label.add<NewPointsScript>();
    return text;
}

void addKillRing(Scene& scene) {
    SceneObject& object = scene.create(KillRing::kName);
    object.transform().setPosition({-1000, -1000, 0});
    ShapeRenderer& art = object.add<ShapeRenderer>();
    art.sortingOrder = 16;
    art.alpha = 0;
    art.add(CircleShape{{0, 0}, KillRing::kStartRadius, false, {Color{255, 245, 200, 255}, 3, Blend::Add}});
    object.add<KillRing>().art = &art;
}

ParticleEffect& addDefeatExplosion(Scene& scene, GameState& state, std::shared_ptr<const AudioClip> sound,
                                   bool reducedFlashing) {
    SceneObject& fire = scene.create("explosionFire");
    fire.transform().setPosition({kRadarCentre.x, kRadarCentre.y, 0});
    ParticleEffect& fx = fire.add<ParticleEffect>();
    fx.sortingOrder = 45;
    // A fireball of soft, swelling discs...
    fx.burstCount = 240;
    fx.emissionRate = 90;
    fx.looping = true;
    fx.emitRadius = 16;
    fx.speed = {15, 200};
    fx.lifetime = {0.5f, 1.6f};
    fx.size = {5, 14};
    fx.drag = 2.0f;
    fx.endSizeFactor = 2.5f;
    // Added light piles up: colours are kept dim so the heart of the fire is yellow, not white.
    // Under reduced flashing each disc is fainter still, so the pile at the heart, which covers much of
    // the scope, stays a glow rather than a white flash.
    fx.startColor = Color{255, 160, 50, reducedFlashing ? std::uint8_t{16} : std::uint8_t{70}};
    fx.endColor = Color{140, 20, 0, 0};
    fx.maxParticles = 700;
    // ...and the debris thrown out of it.
    SceneObject& debris = scene.create("explosionDebris", &fire);
    ParticleEffect& sparks = debris.add<ParticleEffect>();
    sparks.sortingOrder = 46;
    sparks.burstCount = 120;
    sparks.emissionRate = 25;
    sparks.looping = true;
    sparks.speed = {120, 480};
    sparks.lifetime = {0.3f, 1.0f};
    sparks.size = {1.5f, 3};
    sparks.drag = 1.5f;
    sparks.sparkSeconds = 0.06f;
    sparks.sparkWidth = 3;
    sparks.startColor = Color{255, 230, 150, reducedFlashing ? std::uint8_t{130} : std::uint8_t{220}};
    sparks.endColor = Color{255, 60, 0, 0};
    SoundSource& boom = fire.add<SoundSource>();
    boom.clip = std::move(sound);
    // The blast follows the effects slider for as long as it rings.
    fire.add<buzz>(state);
    fire.setActive(false);
    return fx;
}

void addGlass(Scene& scene) {
    // A sheen over the scope's face; it goes when the radar is hit.
    SceneObject& glass = scene.create(object_names::kCrackedGlass);
    glass.transform().setPosition({kRadarCentre.x, kRadarCentre.y, 0});
    ShapeRenderer& art = glass.add<ShapeRenderer>();
    art.sortingOrder = 35;
    art.add(SectorShape{{0, 0},
                        kOuterRingRadius - 6,
                        kOuterRingRadius - 40,
                        100,
                        150,
                        true,
                        std::nullopt,
                        {Color{200, 255, 220, 16}, 0, Blend::Add}});
    art.add(SectorShape{{0, 0},
                        kOuterRingRadius - 50,
                        kOuterRingRadius - 64,
                        110,
                        135,
                        true,
                        std::nullopt,
                        {Color{200, 255, 220, 10}, 0, Blend::Add}});
}

void addCaptions(Scene& scene, GameState& state) {
    SceneObject& canvas = scene.create("CanvasCaptions");
    Panel& panel = canvas.add<Panel>();
    panel.referenceResolution = {1920, 1080};
    panel.matchWidthOrHeight = 1;
    panel.sortOrder = 1;
    auto caption = [&](const char* name, Vec2 at, float size, Color colour) -> TextLabel& {
        SceneObject& object = scene.create(name, &canvas);
        object.add<UiRect>(UiRect::at({0.5f, 1}, at, {1100, size + 12}));
        TextLabel& label = object.add<TextLabel>();
        label.fontSize = size;
        label.color = colour;
        label.bold = true;
        // Over the scope, where the sweep and its afterglow pass under it.
        label.backing = kCaptionPlate;
        return label;
    };
    auto& captions = canvas.add<OpisNeprijatelja>(state);
    captions.Opis = &caption("Opis", {-60, -120}, 44, kPhosphor);
    captions.Opis2 = &caption("Opis2", {-60, -176}, 30, kCaption);
}

void addHum(Scene& scene, GameState& state) {
    using synth::Track;
    using synth::Waveform;
    // A low transformer hum under the battle, looping a whole number of cycles so it never clicks.
    auto hum = std::make_shared<const AudioClip>(
        synth::Composer(scene.engine().audio())
            .sequence("radar-hum",
                      {Track{Waveform::Triangle, {{33, 2, 1}}, 0.18f, {0.05f, 0.1f, 0.9f, 0.05f}},
                       Track{Waveform::Sine, {{45, 2, 0.6f}}, 0.1f, {0.05f, 0.1f, 0.9f, 0.05f}}},
                      120));
    SceneObject& object = scene.create("Huk");
    SoundSource& source = object.add<SoundSource>();
    source.loop = true;
    object.add<Huk>(state).Huk1 = hum;
}

} // namespace

BattleEffects addBattleEffects(Scene& scene, GameState& state, std::shared_ptr<const AudioClip> defeatSound,
                               bool reducedFlashing) {
    BattleEffects effects;
    // A kill's burst: many sparks, thrown wide and drawn as added light, so it reads on a phone.
    ParticleEffect& kill = addBurst(scene, object_names::kHitSparks, 110, {60, 260},
                                    Color{255, 255, 230, 255}, Color{255, 90, 0, 0});
    kill.sparkWidth = 4.5f;
    kill.size = {2.0f, 5.0f};
    addBurst(scene, object_names::kMissileHitSparks, 36, {30, 140}, Color{220, 255, 255, 255},
             Color{60, 140, 255, 0});
    effects.points = &addFloatingPoints(scene);
    effects.explosionFire = &addDefeatExplosion(scene, state, std::move(defeatSound), reducedFlashing);
    addKillRing(scene);
    addGlass(scene);
    addCaptions(scene, state);
    addHum(scene, state);
    return effects;
}

} // namespace radarline::battle_parts
