/*
 * Builds one complete template aircraft for each row of the kinds table and stands them in a line
 * in the yard. makeTemplate() creates the object and its blinker first, because the picture, tag
 * and damage mark all take their glow from it, then lets the row attach its behaviour and wires
 * the shared parts into it. The templates that the battle sends are finally given to the director
 * together with their rows.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleLayout.h"
#include "game/battle/Heading.h"
#include "game/battle/New_Enemy.h"
#include "game/battle/PhysicsLayers.h"
#include "game/enemies/AircraftKinds.h"
#include "game/enemies/AircraftMove.h"
#include "game/enemies/BomberMove.h"
#include "game/enemies/EnemyLookParts.h"
#include "game/enemies/EnemyParts.h"
#include "game/names/TagNames.h"

#include <string>
#include <utility>
#include <vector>

namespace radarline::battle_parts {

namespace {

using namespace battle_layout;

SceneObject* addTag(Scene& scene, SceneObject& plane, const AircraftKindRow& row, Animator& blink) {
    if (row.tagLetter.empty()) {
        return nullptr;
    }
    // The tag keeps its size while the aircraft grows, so it lives on a child, beside the blip.
    SceneObject& tag = scene.create(row.name == "EW" ? "canvasName" : "img" + std::string(row.name), &plane);
    tag.transform().setLocalPosition({24, 16, 0});
    ShapeRenderer& letter = tag.add<ShapeRenderer>();
    letter.sortingOrder = 11;
    letter.glowFrom = &blink;
    // A short leader from the blip to the letter: with the tag at (24, 16) it runs from (10, 6) to
    // (21, 15) as seen from the aircraft.
    letter.add(LineShape{{-14, -10}, {-3, -1}, {kPhosphorDim, 1.5f}});
    letter.add(TextShape{
        {-2, 0}, std::string(row.tagLetter), 24, HAlign::Left, VAlign::Bottom, true, {kPhosphor, 1}});
    // Hidden until AircraftMove::reveal() shows it along with the blip.
    tag.setActive(false);
    return &tag;
}

SceneObject& addDisturbance(Scene& scene, SceneObject& plane) {
    SceneObject& cloud = scene.create("particlesSmetnje", &plane);
    ParticleEffect& fx = cloud.add<ParticleEffect>();
    fx.sortingOrder = 7;
    fx.burstCount = 0;
    fx.emissionRate = 40;
    // The cloud emits without end; AircraftMove::start() hides it on the template, and shows and
    // plays it on a copy.
    fx.looping = true;
    fx.emitRadius = 45;
    fx.speed = {2, 14};
    fx.lifetime = {0.2f, 0.6f};
    fx.size = {0.8f, 1.8f};
    fx.startColor = enemy_looks::kPulse.withAlpha(0.55f);
    fx.endColor = enemy_looks::kPulse.withAlpha(0);
    fx.sparkSeconds = 0.15f;
    fx.sparkWidth = 1.5f;
    return cloud;
}

// A bomber's damage: an amber ring broken by sparks round the blip, lit with the blip by the sweep so
// it tells no more than the blip does.
SceneObject& addDamageMark(Scene& scene, SceneObject& plane, Animator& blink) {
    SceneObject& mark = scene.create("imgDamage", &plane);
    ShapeRenderer& art = mark.add<ShapeRenderer>();
    art.sortingOrder = 11;
    art.glowFrom = &blink;
    // The two arcs cover 20 to 160 and 200 to 340 degrees, which leaves gaps of 40 degrees around
    // 0 and 180 for the sparks below.
    art.add(SectorShape{
        {0, 0}, kDamageMarkRadius, 0, 20, 160, false, std::nullopt, {kWarning, 2.5f, Blend::Add}});
    art.add(SectorShape{
        {0, 0}, kDamageMarkRadius, 0, 200, 340, false, std::nullopt, {kWarning, 2.5f, Blend::Add}});
    for (const float degrees : {0.0f, 180.0f}) {
        const Vec2 out = headingVector(degrees);
        // Each spark runs outwards across the ring's radius, from 5 units inside it to 6 outside.
        art.add(LineShape{
            out * (kDamageMarkRadius - 5), out * (kDamageMarkRadius + 6), {kWarning, 2.5f, Blend::Add}});
    }
    mark.setActive(false);
    return mark;
}

SceneObject& makeTemplate(Scene& scene, const AircraftKindRow& row, const EnemyTargets& targets,
                          SceneObject* weapon, SceneObject* flare, Vec2 at) {
    SceneObject& plane = scene.create(std::string(row.name));
    plane.setTag(tag_names::kEnemy);
    plane.transform().setPosition({at.x, at.y, 0});
    plane.add<Collider>(
        physics_layers::enemy(Collider::circle(row.colliderRadius),
                              physics_layers::kHomingTargets | physics_layers::kZoneWatchers));
    // Unseen until the sweep or the visibility zone lights it; then it blinks and fades.
    Animator& blink = plane.add<Animator>(Animator::blinker(1.0f));
    SoundSource& explosion = plane.add<SoundSource>();

    SceneObject& picture = enemy_looks::addPicture(scene, plane, "picture");
    ShapeRenderer& art = picture.add<ShapeRenderer>();
    art.sortingOrder = 10;
    art.glowFrom = &blink;
    // A faint filled shape lies under a brighter line of the same outline, both added to what is
    // behind them.
    art.add(PolygonShape{row.outline, true, {kPhosphor.withAlpha(0.35f), 0, Blend::Add}});
    art.add(PolygonShape{row.outline, false, {kPhosphor, 2, Blend::Add}});

    // The parts have to be complete before attach(), which copies their pointers into the fields
    // of the kind. Later changes to `parts` would not reach the behaviour.
    KindParts parts;
    parts.tag = addTag(scene, plane, row, blink);
    parts.disturbance = row.electronicWarfare ? &addDisturbance(scene, plane) : nullptr;
    parts.flare = flare;
    AircraftMove& behaviour = row.attach(plane, *targets.state, parts);
    // This lookup works only after attach() has added the behaviour. Other kinds get null here and
    // so no damage mark.
    if (auto* bomber = plane.get<BomberMove>()) {
        bomber->imgDamage = &addDamageMark(scene, plane, blink);
    }
    // A kind without a tag letter is meant to be hard to track, so it gets no trail and trailEnemy
    // stays null.
    if (!row.tagLetter.empty()) {
        behaviour.trailEnemy = &enemy_looks::addTrail(scene, plane, kPhosphor, 14, 2.2f, 1.6f);
    }
    behaviour.impact = targets.sounds.explosion;
    behaviour.audioSourceExplosion = &explosion;
    behaviour.NewPoints = targets.points;
    behaviour.pozicijaCentra = targets.radar;
    // Kept as a pattern: AircraftMove makes a new object from it at each shot.
    behaviour.EnemyRocketRB = weapon;
    return plane;
}

} // namespace

void addAircraftTemplates(Scene& scene, const EnemyTargets& targets, New_Enemy& director,
                          SceneObject* missile, SceneObject* pulse, SceneObject* flare) {
    float x = kTemplateYard.x;
    std::vector<SceneObject*> sent;
    for (const AircraftKindRow& row : aircraftKinds()) {
        // Electronic-warfare kinds fire the pulse and the others the missile, while the flare goes
        // to every row and the row's own function decides whether to keep it.
        SceneObject& plane = makeTemplate(scene, row, targets, row.electronicWarfare ? pulse : missile, flare,
                                          {x, kTemplateYard.y});
        // The same test on the same table as in sentAircraftKinds(), so both lists have equal
        // length and order. The director gets them as a pair, and a different filter on one side
        // would match templates with the wrong rows.
        if (row.sent()) {
            sent.push_back(&plane);
        }
        // Every row takes a place, sent or not: the first stands at the yard's x, the second 200
        // to its left, the third 400.
        x -= 200;
    }
    director.setSentKinds(sentAircraftKinds(), std::move(sent));
}

} // namespace radarline::battle_parts
