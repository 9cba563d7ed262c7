#include "support/TestEngine.h"

#include "engine/render/ShapeRenderer.h"
#include "game/names/ObjectNames.h"
#include "game/radar/ThreatMarkers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <variant>
#include <vector>

namespace radarline {
namespace {

constexpr float kRim = 100;

struct Sky {
    testing::TestEngine t;
    ShapeRenderer* art = nullptr;
    ThreatMarkers* markers = nullptr;

    Sky() {
        SceneObject& radar = t.scene().create("ThreatMarkers");
        radar.transform().setPosition({10, 20, 0});
        art = &radar.add<ShapeRenderer>();
        // Whatever the picture held before the first threat is not a marker.
        art->add(CircleShape{{0, 0}, 5, true, {}});
        markers = &radar.add<ThreatMarkers>();
        markers->art = art;
        markers->rimRadius = kRim;
    }
    SceneObject& threat(const char* name, float x, float y) {
        SceneObject& object = t.scene().create(name);
        object.transform().setPosition({x, y, 0});
        return object;
    }
    // Each marker's way out from the radar's centre and whether its tip points in.
    struct Marker {
        Vec2 out;
        bool pointsIn;
    };
    std::vector<Marker> shown() const {
        std::vector<Marker> out;
        for (const Shape& shape : art->shapes) {
            const auto* polygon = std::get_if<PolygonShape>(&shape);
            EXPECT_NE(polygon, nullptr);
            if (polygon == nullptr || polygon->points.size() != 3) {
                ADD_FAILURE() << "a marker is a triangle";
                continue;
            }
            const Vec2 tip = polygon->points[0];
            const Vec2 base = (polygon->points[1] + polygon->points[2]) * 0.5f;
            const float length = std::sqrt(base.x * base.x + base.y * base.y);
            EXPECT_NEAR(length, kRim, 1e-3f) << "a marker stands on the rim";
            out.push_back({base * (1 / length), tip.x * tip.x + tip.y * tip.y < length * length});
        }
        return out;
    }
};

TEST(ThreatMarkers, OneMarkerPerLiveMissileAndPulseInTheOrderTheyWereMadeAsTheSkyChanges) {
    Sky sky;
    // Missiles and pulses made in turn, among objects of other names; one made under another name
    // and renamed a copy of a missile later still counts where it was made.
    SceneObject& east = sky.threat(object_names::kEnemyMissileCopy, 210, 20);
    sky.threat(object_names::kEnemyMissile, 10, 220);
    SceneObject& renamed = sky.threat("Outbound", 10, -30);
    SceneObject& west = sky.threat(object_names::kJammingPulseCopy, -40, 20);
    SceneObject& hidden = sky.threat(object_names::kEnemyMissileCopy, 10, 520);
    SceneObject& north = sky.threat(object_names::kEnemyMissileCopy, 10, 320);
    renamed.setName(object_names::kEnemyMissileCopy);
    hidden.setActive(false);
    sky.t.step();

    struct Want {
        float degrees;
        bool pointsIn;
    };
    auto expectShown = [&](const std::vector<Want>& want, const char* when) {
        const std::vector<Sky::Marker> got = sky.shown();
        ASSERT_EQ(got.size(), want.size()) << when;
        EXPECT_EQ(sky.markers->shown(), static_cast<int>(want.size())) << when;
        for (std::size_t i = 0; i < want.size(); ++i) {
            const float radians = want[i].degrees * std::numbers::pi_v<float> / 180;
            EXPECT_NEAR(got[i].out.x, std::cos(radians), 1e-4f) << when << " marker " << i;
            EXPECT_NEAR(got[i].out.y, std::sin(radians), 1e-4f) << when << " marker " << i;
            EXPECT_EQ(got[i].pointsIn, want[i].pointsIn) << when << " marker " << i;
        }
    };
    expectShown({{0, false}, {-90, true}, {180, true}, {90, false}}, "first sky");

    // One goes, one comes back from hiding, one new pulse comes last: the markers follow.
    sky.t.scene().destroy(east);
    hidden.setActive(true);
    sky.threat(object_names::kJammingPulseCopy, 10 + 60, 20 + 60);
    sky.t.step();
    expectShown({{-90, true}, {180, true}, {90, false}, {90, false}, {45, true}}, "second sky");

    // Fewer than before: the markers left over go.
    sky.t.scene().destroy(west);
    sky.t.scene().destroy(north);
    sky.t.scene().destroy(renamed);
    sky.t.step();
    expectShown({{90, false}, {45, true}}, "third sky");

    sky.t.scene().destroy(hidden);
    sky.t.step(2);
    sky.t.scene().destroy(*sky.t.scene().find(object_names::kJammingPulseCopy));
    sky.t.step();
    expectShown({}, "empty sky");
}

} // namespace
} // namespace radarline
