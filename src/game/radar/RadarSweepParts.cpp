#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleLayout.h"
#include "game/battle/PhysicsLayers.h"
#include "game/names/TagNames.h"
#include "game/radar/PinRotation.h"
#include "game/radar/RadarParts.h"
#include "game/radar/ZonaVidljivosti.h"
#include "game/radar/dot.h"

#include <cmath>
#include <string>
#include <vector>

namespace radarline::battle_parts {

namespace {

using namespace battle_layout;

// The sweep's reach: past the corners of the widest area anything flies in.
constexpr float kSweepReach = 700;
// How far behind the arm its afterglow trails, in degrees.
constexpr float kAfterglowDegrees = 100;
// The arm covers what it swept since the last step, and a little more so that nothing slips through
// the seam between two steps.
constexpr float kSeamDegrees = 0.5f;

// The arm's reach is cut into bands, each a body of its own: one wedge that long would have a box
// (the physics' first, coarse test) covering half the picture, so that every mover near it would be a
// pair the physics keeps checking; the bands' boxes are small.
constexpr int kSweepBands = 5;

// A band of the wedge from the arm (local +x) back over the angle turned in one step, between two
// distances from the centre: convex, at most 8 corners.
std::vector<Vec2> sweptBand(float degrees, float inner, float outer) {
    const float from = -kSeamDegrees * kDegToRad;
    const float to = (degrees + kSeamDegrees) * kDegToRad;
    std::vector<Vec2> points;
    if (inner > 0) {
        points.push_back({inner * std::cos(to), inner * std::sin(to)});
        points.push_back({inner * std::cos(from), inner * std::sin(from)});
    } else {
        points.push_back({0, 0});
    }
    constexpr int kArcPoints = 6;
    for (int i = 0; i < kArcPoints; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / (kArcPoints - 1);
        points.push_back({outer * std::cos(a), outer * std::sin(a)});
    }
    return points;
}

void addSweep(Scene& scene, const GameState& state) {
    SceneObject& sweep = scene.create("RadarPin");
    sweep.setTag(tag_names::kSweep);
    sweep.transform().setPosition({kRadarCentre.x, kRadarCentre.y, 0});
    const PinRotation& rotation = sweep.add<PinRotation>(state);
    for (int band = 0; band < kSweepBands; ++band) {
        SceneObject& part = scene.create("RadarPinBand" + std::to_string(band), &sweep);
        part.setTag(tag_names::kSweep);
        const float inner = kSweepReach * static_cast<float>(band) / kSweepBands;
        const float outer = kSweepReach * static_cast<float>(band + 1) / kSweepBands;
        part.add<Collider>(
            physics_layers::sweep(Collider::polygon(sweptBand(rotation.speed(), inner, outer))));
    }

    ShapeRenderer& art = sweep.add<ShapeRenderer>();
    art.sortingOrder = -5;
    // The afterglow: brightest at the arm, fading to nothing a hundred degrees behind it (the sweep
    // turns clockwise, so behind is counter-clockwise).
    SectorShape glow;
    glow.radius = kOuterRingRadius;
    glow.fromDegrees = 0;
    glow.toDegrees = kAfterglowDegrees;
    glow.style = {kPhosphor.withAlpha(0.42f), 0, Blend::Add};
    glow.toColor = kPhosphor.withAlpha(0.0f);
    art.add(glow);
    SectorShape core = glow;
    core.toDegrees = 8;
    core.style.color = kPhosphor.withAlpha(0.35f);
    core.toColor = kPhosphor.withAlpha(0.0f);
    art.add(core);
    art.add(LineShape{{0, 0}, {kOuterRingRadius, 0}, {Color{200, 255, 210, 255}, 3, Blend::Add}});
}

void addVisibilityZone(Scene& scene) {
    // Close in, the radar sees aircraft whether or not the sweep is on them.
    SceneObject& zone = scene.create("ZonaVidljivosti");
    zone.setTag(tag_names::kVisibilityZone);
    zone.transform().setPosition({kRadarCentre.x, kRadarCentre.y, 0});
    Collider& area = zone.add<Collider>(Collider::circle(kVisibilityZoneRadius));
    area.isTrigger = true;
    area.layers = physics_layers::kZone;
    area.touchesLayers = physics_layers::kZoneWatchers;
    zone.add<ZonaVidljivosti>();
    ShapeRenderer& art = zone.add<ShapeRenderer>();
    art.sortingOrder = -8;
    // Drawn just after the scope's glass and as still as it, so a window keeps both in one texture.
    art.cacheAsLayer = true;
    art.add(CircleShape{{0, 0}, kVisibilityZoneRadius, true, {kPhosphor.withAlpha(0.035f), 0, Blend::Add}});
}

// Ground returns on the scope: hills and towns that light as the sweep passes and fade after it.
void addGroundReturns(Scene& scene) {
    struct Return {
        Vec2 offset;
        float size;
        bool other;
    };
    const Return returns[] = {
        {{-250, 180}, 5, false},    {{-262, 170}, 3.5f, true}, {{-240, 195}, 3, false},
        {{120, 260}, 4, true},      {{138, 248}, 3, false},    {{310, -90}, 5, false},
        {{296, -104}, 3.5f, true},  {{-60, -300}, 4, false},   {{-80, -310}, 3, true},
        {{-330, -120}, 4.5f, true}, {{200, 90}, 3, false},     {{-150, 60}, 3, true},
        {{60, -150}, 3.5f, false},  {{-20, 340}, 4, true},
    };
    int index = 0;
    for (const Return& r : returns) {
        SceneObject& blip = scene.create("blip" + std::to_string(index++));
        blip.transform().setPosition({kRadarCentre.x + r.offset.x, kRadarCentre.y + r.offset.y, 0});
        blip.add<Collider>(physics_layers::watching(Collider::circle(r.size), physics_layers::kScenery,
                                                    physics_layers::kSweep));
        Animator& blink = blip.add<Animator>(Animator::blinker(kGroundReturnBlinkSeconds));
        ShapeRenderer& art = blip.add<ShapeRenderer>();
        art.sortingOrder = 2;
        art.glowFrom = &blink;
        art.add(CircleShape{{0, 0}, r.size, true, {kPhosphor.withAlpha(0.8f), 0, Blend::Add}});
        art.add(CircleShape{{0, 0}, r.size * 2.2f, true, {kPhosphor.withAlpha(0.18f), 0, Blend::Add}});
        if (r.other) {
            blip.add<radar::madefor>();
        } else {
            blip.add<radar::dot>();
        }
    }
}

} // namespace

void addRadarSweep(Scene& scene, const GameState& state) {
    addVisibilityZone(scene);
    addGroundReturns(scene);
    addSweep(scene, state);
}

} // namespace radarline::battle_parts
