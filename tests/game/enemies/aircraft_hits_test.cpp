/*
 * Checks what happens when something touches an aircraft: kills and their pay, the bomber's first
 * hit, the reveal by sweep or zone, and the whole-number scoring behind the pay. The tests fix the
 * draws so that the amounts are known in advance, copy one aircraft, lay a tagged body on it and
 * step once for the contact. Results are read from the shared GameState, from the points label and
 * from the aircraft itself. Tag and collider type together decide the outcome: a solid interceptor
 * hits, while its trigger area does not.
 */
#include "game/enemies/EnemyTestScene.h"

#include "engine/anim/Animator.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/EngineNames.h"
#include "engine/ui/TextLabel.h"
#include "game/battle/KillRing.h"
#include "game/enemies/AircraftMove.h"
#include "game/enemies/AircraftScoring.h"
#include "game/enemies/BomberMove.h"
#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace radarline {
namespace {

using testing::EnemyScene;

// The worked example's draw: KoefPoeni 399, speed 0.5, size 3.
void workedExample(GameState& s, float rate) {
    s.KoefPoeni = 399;
    // Equal ends leave the draw a single possible value, so each aircraft gets exactly this speed
    // and size.
    s.BrzinaMin = s.BrzinaMax = 0.5f;
    s.VelicinaMin = s.VelicinaMax = 3;
    s.Rate = rate;
}

// One aircraft of the given kind in a fresh scene, already started and at its entry, with the
// worked example's draw. Each case builds its own, so counters begin at zero.
struct Hit {
    EnemyScene e;
    SceneObject* plane;

    Hit(const char* kind, float rate) : e([rate](GameState& s) { workedExample(s, rate); }) {
        plane = &e.copyOf(kind);
        e.t.step();
    }
    // An interceptor's plain collider on the aircraft.
    void shoot() {
        // The body is placed where the aircraft stands now. The aircraft moves at most 0.5 in the
        // following step, so the two still overlap when contacts are found. The body is left in
        // the scene afterwards.
        e.body(tag_names::kInterceptor, plane->transform().position().xy());
        e.t.step();
    }
    std::string label() { return e.find(object_names::kPointsCaption).get<TextLabel>()->text; }
};

// Expected totals after one hit. Money is the base points times the whole tens in the rate: 28 at
// rate 55 gives 28 * 5 = 140. Below 10 the factor is 0; the fighter is then still paid its plain
// 28, but the EW gets nothing. An EW kill also adds no level money and no hit.
struct KillCase {
    const char* kind;
    float rate;
    float levelPoints, money, levelMoney, hits;
    const char* label;
};

TEST(AircraftHits, KillsPayByKind) {
    const KillCase cases[] = {
        {"FighterMove", 100, 28, 280, 280, 1, "+280"},
        {"FighterMove", 9.5f, 28, 28, 28, 1, "+28"},
        {"FighterMove", 10, 28, 28, 28, 1, "+28"},
        {"AssaultMove", 100, 28, 280, 280, 1, "+280"},
        {"EWMove", 55, 28, 140, 140, 1, "+140"},
        {"InvisibleMove", 100, 28, 280, 280, 1, "+280"},
        {"EW", 100, 7, 70, 0, 0, "+70"},
        {"EW", 9.5f, 7, 0, 0, 0, "+0"},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " at rate " + std::to_string(c.rate));
        Hit h(c.kind, c.rate);
        // Noted before the hit, because the kill moves the aircraft away to (-1000, -1000). The
        // sparks should appear here, give or take the last step of flight.
        const Vec3 where = h.plane->transform().position();
        h.shoot();
        const GameState& s = h.e.state;
        EXPECT_EQ(s.LevelPoints, c.levelPoints);
        EXPECT_EQ(s.Money, c.money);
        EXPECT_EQ(s.LevelMoney, c.levelMoney);
        EXPECT_EQ(s.Hits, c.hits);
        EXPECT_EQ(h.label(), c.label);
        EXPECT_TRUE(h.plane->isDestroyed());
        EXPECT_EQ(h.plane->transform().position(), (Vec3{-1000, -1000, 0}));
        EXPECT_NEAR(h.e.find(object_names::kHitSparks).transform().position().x, where.x, 2);
        ASSERT_FALSE(h.e.t.audio.plays.empty());
        EXPECT_EQ(h.e.t.audio.plays.back().clip, "explosion");
    }
}

TEST(AircraftHits, BomberTakesTwoHitsAndTheFirstOnlySlowsIt) {
    Hit h("BomberMove", 100);
    h.shoot();
    const GameState& s = h.e.state;
    EXPECT_EQ(s.Hits, 0);
    EXPECT_EQ(s.Money, 0);
    EXPECT_EQ(s.LevelPoints, 0);
    EXPECT_EQ(h.label(), "");
    EXPECT_FALSE(h.plane->isDestroyed());
    // Half of the drawn 0.5. The displacement is worked out in the aircraft's own step, so it is
    // checked one step later.
    EXPECT_EQ(h.plane->get<BomberMove>()->speed(), 0.25f);
    h.e.t.step();
    EXPECT_NEAR(std::hypot(h.plane->get<AircraftMove>()->displacement().x,
                           h.plane->get<AircraftMove>()->displacement().y),
                0.25f, 1e-5f)
        << "the drift flies on at the halved speed from the next step";
    // A new interceptor for the second hit: the first one's contact does not begin again.
    h.shoot();
    EXPECT_EQ(s.Hits, 1);
    // The same 28 that a speed of 0.5 earns: the slowing from the first hit does not change the
    // pay.
    EXPECT_EQ(s.LevelPoints, 28);
    EXPECT_EQ(s.Money, 280);
    EXPECT_EQ(h.label(), "+280");
    EXPECT_TRUE(h.plane->isDestroyed());
}

TEST(AircraftHits, ABombersFirstHitMarksItAndTheKillRings) {
    Hit h("BomberMove", 100);
    SceneObject* damage = h.plane->get<BomberMove>()->imgDamage;
    ASSERT_NE(damage, nullptr);
    EXPECT_FALSE(damage->activeSelf());
    // The same ring object is looked up once and followed through both hits; a kill moves it to
    // the spot.
    const SceneObject& ring = h.e.find(KillRing::kName);
    h.shoot();
    EXPECT_TRUE(damage->activeSelf()) << "damaged, not down";
    EXPECT_NE(ring.transform().position().xy(), h.plane->transform().position().xy())
        << "a hit that downs nothing rings nowhere";
    const Vec3 where = h.plane->transform().position();
    h.shoot();
    EXPECT_NEAR(ring.transform().position().x, where.x, 2);
    EXPECT_NEAR(ring.transform().position().y, where.y, 2);
    const ShapeRenderer* art = ring.get<ShapeRenderer>();
    ASSERT_NE(art, nullptr);
    EXPECT_GT(art->alpha, 0.5f);
    // 40 steps are 0.8 s, by which time the ring has faded completely.
    h.e.t.step(40);
    EXPECT_EQ(art->alpha, 0) << "the ring is brief";
}

TEST(AircraftHits, AnInterceptorsHomingAreaIsNoHit) {
    Hit h("FighterMove", 100);
    // A wide trigger with the interceptor's tag, kept over the aircraft for three steps. Only the
    // collider type sets it apart from the body in shoot.
    h.e.body(tag_names::kInterceptor, h.plane->transform().position().xy(), 40, true);
    h.e.t.step(3);
    EXPECT_FALSE(h.plane->isDestroyed());
    EXPECT_EQ(h.e.state.Hits, 0);
}

// What one touch should show. lit is the animator's "Col" flag, and trail is compared only if the
// aircraft has a child whose name starts with "trail". The EW answers to the sweep but not to the
// zone, and the untagged body is the control that must reveal nothing.
struct RevealCase {
    const char* kind;
    const char* tag;
    bool trigger;
    bool lit;
    const char* tagImage; // null: none to show
    bool trail;
};

TEST(AircraftHits, SweepAndZoneRevealByKind) {
    const RevealCase cases[] = {
        {"FighterMove", tag_names::kSweep, false, true, "imgFighterMove", true},
        {"FighterMove", tag_names::kVisibilityZone, true, true, "imgFighterMove", true},
        {"BomberMove", tag_names::kVisibilityZone, true, true, "imgBomberMove", true},
        {"InvisibleMove", tag_names::kSweep, false, true, nullptr, false},
        {"InvisibleMove", tag_names::kVisibilityZone, true, true, nullptr, false},
        {"EW", tag_names::kSweep, false, true, "canvasName", true},
        {"EW", tag_names::kVisibilityZone, true, false, nullptr, false},
        {"FighterMove", engine_names::kUntagged, false, false, nullptr, false},
    };
    for (const RevealCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " by " + c.tag);
        Hit h(c.kind, 100);
        // Finds the first direct child whose name starts with the prefix, or null; deeper
        // descendants are not searched.
        auto child = [&](const std::string& prefix) -> SceneObject* {
            for (Transform* t : h.plane->transform().children()) {
                if (t->owner().name().rfind(prefix, 0) == 0) {
                    return &t->owner();
                }
            }
            return nullptr;
        };
        h.e.body(c.tag, h.plane->transform().position().xy(), 60, c.trigger);
        h.e.t.step();
        EXPECT_EQ(h.plane->get<Animator>()->getBool("Col"), c.lit);
        if (c.tagImage != nullptr) {
            ASSERT_NE(child(c.tagImage), nullptr);
            EXPECT_TRUE(child(c.tagImage)->activeSelf());
        }
        if (SceneObject* trail = child("trail")) {
            EXPECT_EQ(trail->activeSelf(), c.trail);
        }
        EXPECT_FALSE(h.plane->isDestroyed());
    }
}

TEST(AircraftHits, TheRevealEndsAfterHalfTheBlink) {
    Hit h("FighterMove", 100);
    SceneObject& zone = h.e.body(tag_names::kVisibilityZone, h.plane->transform().position().xy(), 60, true);
    h.e.t.step();
    // With the zone switched off nothing can renew the reveal, so its time runs out from here.
    zone.setActive(false);
    SceneObject* tag = nullptr;
    for (Transform* t : h.plane->transform().children()) {
        if (t->owner().name() == "imgFighterMove") {
            tag = &t->owner();
        }
    }
    ASSERT_NE(tag, nullptr);
    EXPECT_TRUE(tag->activeSelf());
    // Half a second is 25 steps: after 24 the aircraft is still lit, and after 27 it must be dark.
    h.e.t.step(24);
    EXPECT_TRUE(h.plane->get<Animator>()->getBool("Col"));
    h.e.t.step(3);
    EXPECT_FALSE(h.plane->get<Animator>()->getBool("Col")) << "a one-second blink ends after half a second";
    EXPECT_FALSE(tag->activeSelf());
}

TEST(AircraftScoring, WholeNumbersStaySafe) {
    using namespace aircraft_scoring;
    EXPECT_EQ(basePoints(399, 0.5f, 3), 28);
    EXPECT_EQ(basePoints(100, 0.5f, 3), 7);
    // A size of exactly -0.5 divides by zero: the points stop at the int range, not at undefined behaviour.
    EXPECT_EQ(basePoints(399, 0.5f, -0.5f), std::numeric_limits<int>::max());
    EXPECT_EQ(basePoints(0, 0.5f, -0.5f), 0) << "0/0";
    // The fraction is dropped towards zero, not rounded down to -3.
    EXPECT_EQ(truncate(-2.9f), -2);
    EXPECT_EQ(truncate(std::numeric_limits<float>::quiet_NaN()), 0);
    // Values beyond the int range stop at its end, since converting them directly would be
    // undefined in C++.
    EXPECT_EQ(truncate(-1e30f), std::numeric_limits<int>::min());
    EXPECT_EQ(rateMultiplier(100), 10);
    EXPECT_EQ(rateMultiplier(9.99f), 0);
    EXPECT_EQ(killValue(std::numeric_limits<int>::max(), 10, true), std::numeric_limits<int>::max());
    // With a factor of 0 the last argument decides between the plain base points and nothing. This
    // is the difference between a fighter and an EW at rate 9.5.
    EXPECT_EQ(killValue(28, 0, true), 28);
    EXPECT_EQ(killValue(28, 0, false), 0);
    EXPECT_EQ(twice(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

} // namespace
} // namespace radarline
