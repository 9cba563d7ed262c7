#include "game/radar/ThreatMarkers.h"

#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleLayout.h"
#include "game/names/ObjectNames.h"

#include <cmath>
#include <numbers>
#include <string_view>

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
    std::vector<Bearing> now;
    for (const SceneObject* object : scene().objects()) {
        const std::string_view name = object->name();
        if (!object->isLive() ||
            (name != object_names::kEnemyMissileCopy && name != object_names::kJammingPulseCopy)) {
            continue;
        }
        const Vec3 at = object->transform().position();
        const float dx = at.x - centre.x;
        const float dy = at.y - centre.y;
        const float degrees = std::atan2(dy, dx) * 180 / std::numbers::pi_v<float>;
        now.push_back({degrees, dx * dx + dy * dy < rimRadius * rimRadius});
    }
    // The shapes are made again only when a marker moves, so a quiet sky costs the picture nothing.
    if (now == bearings_) {
        return;
    }
    bearings_ = std::move(now);
    art->shapes.clear();
    for (const Bearing& bearing : bearings_) {
        const float radians = bearing.degrees * std::numbers::pi_v<float> / 180;
        const Vec2 out{std::cos(radians), std::sin(radians)};
        const Vec2 across{-out.y, out.x};
        // The tip points in at a threat inside the rim, out at one beyond it.
        const float tipSide = bearing.inside ? -1.0f : 1.0f;
        const Vec2 base = out * rimRadius;
        const Vec2 tip = base + out * (kMarkerLength * tipSide);
        art->add(PolygonShape{{tip, base + across * kMarkerHalfWidth, base - across * kMarkerHalfWidth},
                              true,
                              {battle_layout::kWarning, 0}});
    }
}

} // namespace radarline
