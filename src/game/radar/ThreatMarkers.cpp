#include "game/radar/ThreatMarkers.h"

#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleLayout.h"
#include "game/names/ObjectNames.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <variant>
#include <vector>

namespace radarline {

namespace {

constexpr float kMarkerLength = 34;
constexpr float kMarkerHalfWidth = 18;

} // namespace

void ThreatMarkers::fields(FieldWalk& visit) {
    visit("art", art);
    visit("rimRadius", rimRadius);
    visit("shown", [this] { return shown(); });
}

void ThreatMarkers::update() {
    if (art == nullptr) {
        return;
    }
    const Vec3 centre = transform().position();
    // The missiles and pulses in the order the scene lists them: the two lists by name, each in that
    // order, taken together by id, so the markers are not a walk over every object of the battle.
    const std::vector<SceneObject*>& missiles = scene().objectsNamed(object_names::kEnemyMissileCopy);
    const std::vector<SceneObject*>& pulses = scene().objectsNamed(object_names::kJammingPulseCopy);
    std::vector<Bearing> now;
    now.reserve(bearings_.size());
    auto take = [&](const SceneObject& object) {
        if (!object.isLive()) {
            return;
        }
        const Vec3 at = object.transform().position();
        const float dx = at.x - centre.x;
        const float dy = at.y - centre.y;
        const float degrees = std::atan2(dy, dx) * 180 / std::numbers::pi_v<float>;
        now.push_back({degrees, dx * dx + dy * dy < rimRadius * rimRadius});
    };
    std::size_t m = 0;
    std::size_t p = 0;
    while (m < missiles.size() || p < pulses.size()) {
        const bool missileFirst =
            p == pulses.size() || (m < missiles.size() && missiles[m]->id() < pulses[p]->id());
        take(missileFirst ? *missiles[m++] : *pulses[p++]);
    }
    // The shapes are made again only when a marker moves, so a quiet sky costs the picture nothing.
    if (now == bearings_) {
        return;
    }
    bearings_ = std::move(now);
    // The markers of the last picture are reshaped where they stand rather than made anew: a sky of
    // moving missiles changes every frame, and each marker's points would be a fresh allocation.
    std::vector<Shape>& shapes = art->shapes;
    std::size_t kept = 0;
    for (const Bearing& bearing : bearings_) {
        const float radians = bearing.degrees * std::numbers::pi_v<float> / 180;
        const Vec2 out{std::cos(radians), std::sin(radians)};
        const Vec2 across{-out.y, out.x};
        // The tip points in at a threat inside the rim, out at one beyond it.
        const float tipSide = bearing.inside ? -1.0f : 1.0f;
        const Vec2 base = out * rimRadius;
        const Vec2 tip = base + out * (kMarkerLength * tipSide);
        const Vec2 left = base + across * kMarkerHalfWidth;
        const Vec2 right = base - across * kMarkerHalfWidth;
        PolygonShape* marker = kept < shapes.size() ? std::get_if<PolygonShape>(&shapes[kept]) : nullptr;
        if (marker != nullptr) {
            marker->points.assign({tip, left, right});
            marker->filled = true;
            marker->style = {battle_layout::kWarning, 0};
        } else if (kept < shapes.size()) {
            shapes[kept] = PolygonShape{{tip, left, right}, true, {battle_layout::kWarning, 0}};
        } else {
            art->add(PolygonShape{{tip, left, right}, true, {battle_layout::kWarning, 0}});
        }
        ++kept;
    }
    shapes.erase(shapes.begin() + static_cast<std::ptrdiff_t>(kept), shapes.end());
}

} // namespace radarline
