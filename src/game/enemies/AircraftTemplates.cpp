/*
 * Builds one template aircraft for each row of a static table and stands them side by side in the
 * template yard. For a row, makeTemplate creates the object with its collider, Animator, sound and
 * picture, then the optional children, and then has the row's attach function add the behaviour,
 * which stores pointers to those children. Fields common to the behaviours are filled in last,
 * through the AircraftMove reference that attach returns. The picture, the tag letter and the
 * damage mark take their glow from the same Animator. Rows with a kind are also handed to the
 * director.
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
#include "game/enemies/AssaultMove.h"
#include "game/enemies/BomberMove.h"
#include "game/enemies/EW.h"
#include "game/enemies/EWMove.h"
#include "game/enemies/EnemyLookParts.h"
#include "game/enemies/EnemyParts.h"
#include "game/enemies/FighterMove.h"
#include "game/enemies/InvisibleMove.h"
#include "game/names/TagNames.h"

#include <optional>
#include <string>
#include <vector>

namespace radarline::battle_parts {

namespace {

using namespace battle_layout;

// The parts a kind's behaviour is wired to, beyond what every kind shares.
struct KindParts {
    // Null for a row without a tag letter.
    SceneObject* tag = nullptr;
    // Null unless the row sets electronicWarfare.
    SceneObject* disturbance = nullptr;
    // The same flare template is passed for each row; only the assault row's function uses it.
    SceneObject* flare = nullptr;
};

using AttachBehaviour = AircraftMove& (*)(SceneObject& plane, GameState& state, const KindParts& parts);

// One aircraft kind: what the director sends it as (none for a kind that only stands in the yard),
// its name, its look, and its behaviour. A new kind is one row here and one behaviour.
struct AircraftRow {
    // With no kind the aircraft is still built and placed, but the director gets no pointer to it.
    std::optional<AircraftKind> kind;
    // Names the scene object and, behind "img", its tag child. The rules of the bomber, assault
    // and both electronic-warfare behaviours hold this name followed by "(Clone)", so a rename has
    // to change both.
    const char* name;
    // The letter shown beside the blip; the stealth aircraft has none.
    const char* tagLetter;
    // Outline in the aircraft's own units, nose along +x.
    std::vector<Vec2> outline;
    float colliderRadius;
    // Fires pulses rather than missiles, and trails electromagnetic disturbance.
    bool electronicWarfare;
    // Adds the behaviour, wires the parts it needs under its own field names, and returns it as
    // the base type so that makeTemplate can go on without knowing the kind.
    AttachBehaviour attach;
};

// The tail point at x = -2 lies ahead of the wing tips at x = -4, which notches the back into an
// arrowhead.
const std::vector<Vec2> kFighterOutline{{7, 0}, {-4, 5}, {-2, 0}, {-4, -5}};
// Shared by both electronic-warfare rows, so a change here alters the two aircraft alike.
const std::vector<Vec2> kEWOutline{{6, 0},  {1, 1.5f}, {-1, 6},  {-3, 6},  {-2, 1},
                                   {-5, 0}, {-2, -1},  {-3, -6}, {-1, -6}, {1, -1.5f}};

// The table is built on the first call and copies the two outlines above, so it must not be called
// before this file's globals are initialised.
const std::vector<AircraftRow>& rows() {
    // Row order decides nothing but the place in the yard.
    static const std::vector<AircraftRow> kRows{
        {AircraftKind::Fighter, "FighterMove", "F", kFighterOutline, 5, false,
         [](SceneObject& plane, GameState& state, const KindParts& parts) -> AircraftMove& {
             auto& b = plane.add<FighterMove>(state);
             b.imgFighterMove = parts.tag;
             return b;
         }},
        {AircraftKind::Bomber,
         "BomberMove",
         "B",
         {{6, 0},
          {0, 2},
          {-1, 7},
          {-3, 7},
          {-3, 1.5f},
          {-5, 1},
          {-5, -1},
          {-3, -1.5f},
          {-3, -7},
          {-1, -7},
          {0, -2}},
         6,
         false,
         [](SceneObject& plane, GameState& state, const KindParts& parts) -> AircraftMove& {
             auto& b = plane.add<BomberMove>(state);
             // The damage mark is not wired here; makeTemplate adds it after this function
             // returns.
             b.imgBomberMove = parts.tag;
             return b;
         }},
        {AircraftKind::ElectronicWarfare, "EWMove", "EW", kEWOutline, 6, true,
         [](SceneObject& plane, GameState& state, const KindParts& parts) -> AircraftMove& {
             auto& b = plane.add<EWMove>(state);
             b.imgEWMove = parts.tag;
             b.particlesSmetnje = parts.disturbance;
             return b;
         }},
        {AircraftKind::Assault,
         "AssaultMove",
         "A",
         {{6, 0}, {2, 1}, {0, 5}, {-2, 5}, {-2, 1}, {-5, 2}, {-5, -2}, {-2, -1}, {-2, -5}, {0, -5}, {2, -1}},
         5.5f,
         false,
         [](SceneObject& plane, GameState& state, const KindParts& parts) -> AircraftMove& {
             auto& b = plane.add<AssaultMove>(state);
             b.imgFighterMove = parts.tag;
             // AssaultMove copies this template for its rings, and drops none when it is null.
             b.MamacRB = parts.flare;
             return b;
         }},
        {AircraftKind::Stealth,
         "InvisibleMove",
         "",
         {{5, 0}, {-4, 6}, {-2, 0}, {-4, -6}},
         5,
         false,
         [](SceneObject& plane, GameState& state, const KindParts&) -> AircraftMove& {
             return plane.add<InvisibleMove>(state);
         }},
        // The older electronic-warfare aircraft stands ready in the yard; the battle sends EWMove.
        {std::nullopt, "EW", "EW", kEWOutline, 6, true,
         [](SceneObject& plane, GameState& state, const KindParts& parts) -> AircraftMove& {
             auto& b = plane.add<EW>(state);
             // EW keeps its tag in canvasName and resets that child's scale each time it grows.
             b.canvasName = parts.tag;
             b.particlesSmetnje = parts.disturbance;
             return b;
         }},
    };
    return kRows;
}

// Returns null for an empty letter, and the behaviour's tag pointer is then null too, so code
// using it has to check.
SceneObject* addTag(Scene& scene, SceneObject& plane, const AircraftRow& row, Animator& blink) {
    if (row.tagLetter[0] == '\0') {
        return nullptr;
    }
    // The tag keeps its size while the aircraft grows, so it lives on a child, beside the blip.
    SceneObject& tag =
        scene.create(row.name == std::string("EW") ? "canvasName" : std::string("img") + row.name, &plane);
    tag.transform().setLocalPosition({24, 16, 0});
    ShapeRenderer& letter = tag.add<ShapeRenderer>();
    letter.sortingOrder = 11;
    letter.glowFrom = &blink;
    // A leader from the blip to the letter: with the tag at (24, 16), it runs from (10, 6) to (21,
    // 15) as seen from an unscaled aircraft.
    letter.add(LineShape{{-14, -10}, {-3, -1}, {kPhosphorDim, 1.5f}});
    letter.add(TextShape{{-2, 0}, row.tagLetter, 24, HAlign::Left, VAlign::Bottom, true, {kPhosphor, 1}});
    // Built hidden; the behaviour holds the pointer through which it can be shown.
    tag.setActive(false);
    return &tag;
}

SceneObject& addDisturbance(Scene& scene, SceneObject& plane) {
    SceneObject& cloud = scene.create("particlesSmetnje", &plane);
    ParticleEffect& fx = cloud.add<ParticleEffect>();
    // Below the picture's 10, so the cloud stays behind the blip.
    fx.sortingOrder = 7;
    // No burst: the cloud is fed by the steady rate alone, and looping keeps it going.
    fx.burstCount = 0;
    fx.emissionRate = 40;
    fx.looping = true;
    fx.emitRadius = 45;
    fx.speed = {2, 14};
    fx.lifetime = {0.2f, 0.6f};
    fx.size = {0.8f, 1.8f};
    fx.startColor = enemy_looks::kPulse.withAlpha(0.55f);
    // The same colour at zero alpha, so particles fade out instead of vanishing at once.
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
    // The two arcs span 20 to 160 and 200 to 340 degrees, leaving gaps of 40 degrees centred on 0
    // and 180 for the sparks.
    art.add(SectorShape{
        {0, 0}, kDamageMarkRadius, 0, 20, 160, false, std::nullopt, {kWarning, 2.5f, Blend::Add}});
    art.add(SectorShape{
        {0, 0}, kDamageMarkRadius, 0, 200, 340, false, std::nullopt, {kWarning, 2.5f, Blend::Add}});
    // Each spark starts 5 inside the ring's radius and ends 6 outside it, a stroke 11 long.
    for (const float degrees : {0.0f, 180.0f}) {
        const Vec2 out = headingVector(degrees);
        art.add(LineShape{
            out * (kDamageMarkRadius - 5), out * (kDamageMarkRadius + 6), {kWarning, 2.5f, Blend::Add}});
    }
    // Hidden until BomberMove takes its first hit.
    mark.setActive(false);
    return mark;
}

// Order matters here: the Animator comes before the art that glows from it, and the children
// before the attach call that stores them. targets.state must not be null, as it is dereferenced.
SceneObject& makeTemplate(Scene& scene, const AircraftRow& row, const EnemyTargets& targets,
                          SceneObject* weapon, SceneObject* flare, Vec2 at) {
    SceneObject& plane = scene.create(row.name);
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
    art.add(PolygonShape{row.outline, true, {kPhosphor.withAlpha(0.35f), 0, Blend::Add}});
    art.add(PolygonShape{row.outline, false, {kPhosphor, 2, Blend::Add}});

    KindParts parts;
    parts.tag = addTag(scene, plane, row, blink);
    parts.disturbance = row.electronicWarfare ? &addDisturbance(scene, plane) : nullptr;
    parts.flare = flare;
    AircraftMove& behaviour = row.attach(plane, *targets.state, parts);
    // Only the bomber row adds a BomberMove, so the lookup finds nothing for the others and they
    // get no damage mark.
    if (auto* bomber = plane.get<BomberMove>()) {
        bomber->imgDamage = &addDamageMark(scene, plane, blink);
    }
    // The empty letter also means no trail, so giving the stealth aircraft a letter would give it
    // a trail as well.
    if (row.tagLetter[0] != '\0') {
        behaviour.trailEnemy = &enemy_looks::addTrail(scene, plane, kPhosphor, 14, 2.2f, 1.6f);
    }
    behaviour.impact = targets.sounds.explosion;
    behaviour.audioSourceExplosion = &explosion;
    behaviour.NewPoints = targets.points;
    behaviour.pozicijaCentra = targets.radar;
    // Holds the pulse template for electronic-warfare rows and the missile template for the rest.
    behaviour.EnemyRocketRB = weapon;
    return plane;
}

} // namespace

// The weapon and flare templates must exist before this call, because their pointers are stored in
// the behaviours.
void addAircraftTemplates(Scene& scene, const EnemyTargets& targets, New_Enemy& director,
                          SceneObject* missile, SceneObject* pulse, SceneObject* flare) {
    float x = kTemplateYard.x;
    for (const AircraftRow& row : rows()) {
        SceneObject& plane = makeTemplate(scene, row, targets, row.electronicWarfare ? pulse : missile, flare,
                                          {x, kTemplateYard.y});
        if (row.kind) {
            director.enemyPrefab(*row.kind) = &plane;
        }
        // Six rows at steps of 200 put the fighter at the yard's x and the last aircraft 1000 to
        // its left.
        x -= 200;
    }
}

} // namespace radarline::battle_parts
