#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleLayout.h"
#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"
#include "game/radar/RadarParts.h"
#include "game/radar/ThreatMarkers.h"

#include <cmath>

namespace radarline::battle_parts {

namespace {

using namespace battle_layout;

void addRings(ShapeRenderer& art) {
    for (float radius : {107.5f, 215.0f, 322.5f}) {
        art.add(CircleShape{{0, 0}, radius, false, {kPhosphorFaint, 1.5f}});
    }
    art.add(CircleShape{{0, 0}, kOuterRingRadius, false, {kPhosphorDim, 3}});
    // Cross hairs through the centre and bearing ticks every 10 degrees, longer every 30.
    art.add(LineShape{{-kOuterRingRadius, 0}, {kOuterRingRadius, 0}, {kPhosphorFaint, 1}});
    art.add(LineShape{{0, -kOuterRingRadius}, {0, kOuterRingRadius}, {kPhosphorFaint, 1}});
    for (int bearing = 0; bearing < 360; bearing += 10) {
        const float a = static_cast<float>(bearing) * kDegToRad;
        const float inner = kOuterRingRadius - (bearing % 30 == 0 ? 22.0f : 10.0f);
        const Vec2 dir{std::cos(a), std::sin(a)};
        art.add(
            LineShape{dir * inner, dir * kOuterRingRadius, {kPhosphorDim, bearing % 30 == 0 ? 2.0f : 1.0f}});
    }
}

void addAreaFrame(ShapeRenderer& art) {
    // The edge of the area the sight lines can reach, as corner brackets rather than a full box, so
    // the rings stay the picture.
    const Vec2 c = kRadarCentre;
    const float l = kSightLeft - c.x;
    const float r = kSightRight - c.x;
    const float b = kSightBottom - c.y;
    const float t = kSightTop - c.y;
    const float arm = 60;
    const ShapeStyle style{kPhosphorDim, 2};
    art.add(PolylineShape{{{l, t - arm}, {l, t}, {l + arm, t}}, false, style});
    art.add(PolylineShape{{{r - arm, t}, {r, t}, {r, t - arm}}, false, style});
    art.add(PolylineShape{{{l, b + arm}, {l, b}, {l + arm, b}}, false, style});
    art.add(PolylineShape{{{r - arm, b}, {r, b}, {r, b + arm}}, false, style});
}

} // namespace

void addRadarPicture(Scene& scene) {
    SceneObject& picture = scene.create("RadarScope");
    picture.transform().setPosition({kRadarCentre.x, kRadarCentre.y, 0});
    ShapeRenderer& art = picture.add<ShapeRenderer>();
    art.sortingOrder = -10;
    // The glass, rings and ticks never change: drawn once and kept.
    art.cacheAsLayer = true;
    // The glass of the scope, a shade lighter than the screen around it.
    art.add(CircleShape{{0, 0}, kOuterRingRadius, true, {Color{6, 26, 12, 255}, 0}});
    addRings(art);
    addAreaFrame(art);

    // The player's radar position at the centre: what enemy missiles fly at.
    SceneObject& radar = scene.create(object_names::kRadar);
    radar.setTag(tag_names::kPlayerRadar);
    radar.transform().setPosition({kRadarCentre.x, kRadarCentre.y, 0});
    radar.add<Collider>(Collider::circle(18));
    ShapeRenderer& mark = radar.add<ShapeRenderer>();
    mark.sortingOrder = 5;
    mark.add(CircleShape{{0, 0}, 9, true, {kPhosphor, 0}});
    mark.add(CircleShape{{0, 0}, 18, false, {kPhosphor, 2}});
}

void addThreatMarkers(Scene& scene) {
    SceneObject& markers = scene.create("ThreatMarkers");
    markers.transform().setPosition({kRadarCentre.x, kRadarCentre.y, 0});
    ShapeRenderer& art = markers.add<ShapeRenderer>();
    // Over the glass's sheen, under the captions.
    art.sortingOrder = 38;
    ThreatMarkers& behaviour = markers.add<ThreatMarkers>();
    behaviour.art = &art;
    behaviour.rimRadius = kOuterRingRadius;
}

} // namespace radarline::battle_parts
