/*
 * Checks the three things enemy aircraft release: missiles, jamming pulses and flares. Each test
 * copies a template to a chosen point, steps the engine and watches it fly, meet tagged bodies or
 * reach the radar. A missile at the radar sets GameOver and starts the two-second wait for the
 * table scene, a pulse lowers the upgrades instead, and a flare burns out by itself. Starts run in
 * the first step, so tests take that step before reading a course, a position or the "Col" flag.
 */
#include "game/enemies/EnemyTestScene.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/enemies/EWPulse.h"
#include "game/enemies/EnemyRocketScript.h"
#include "game/enemies/Mamac.h"
#include "game/names/ObjectNames.h"
#include "game/names/SceneNames.h"
#include "game/names/TagNames.h"

#include <gtest/gtest.h>

#include <cmath>

namespace radarline {
namespace {

using testing::EnemyScene;

// The constants are the radar's position in EnemyScene, (-150, 75), and have to change with it.
float distanceToRadar(const SceneObject& o) {
    const Vec3 p = o.transform().position();
    return std::hypot(p.x + 150, p.y - 75);
}

TEST(EnemyMissile, SpeedAndWeaveFollowTheLevel) {
    // The speed rises by one at every 40th level, so the cases sit on both sides of each border:
    // 39 gives 1, 40 gives 2, 79 still gives 2 and 80 gives 3.
    for (auto [level, speed] : {std::pair{1, 1.0f}, {39, 1.0f}, {40, 2.0f}, {79, 2.0f}, {80, 3.0f}}) {
        SCOPED_TRACE(level);
        // The structured binding is copied into a named capture because older C++ standards do not
        // let a lambda capture it directly.
        EnemyScene e([wanted = level](GameState& s) { s.Level = wanted; });
        SceneObject& rocket = e.copyAt(object_names::kEnemyMissile, {200, 400});
        e.t.step();
        Vec2 last = rocket.get<EnemyRocketScript>()->course();
        for (int i = 0; i < 30; ++i) {
            e.t.step();
            const Vec2 now = rocket.get<EnemyRocketScript>()->course();
            // The weave changes the direction from step to step, but the length of each step has
            // to stay equal to the speed.
            EXPECT_NEAR(std::hypot(now.x - last.x, now.y - last.y), speed, 1e-3f);
            last = now;
        }
    }
}

// Launched either side of the line x = -150, a missile makes for the radar on it.
TEST(EnemyMissile, HeadsForTheRadarFromEitherSide) {
    for (Vec2 from : {Vec2{-500, 400}, Vec2{-500, -300}, Vec2{200, 400}, Vec2{250, -300}, Vec2{-150, 450}}) {
        SCOPED_TRACE(std::to_string(from.x) + "," + std::to_string(from.y));
        EnemyScene e;
        SceneObject& rocket = e.copyAt(object_names::kEnemyMissile, from);
        e.t.step();
        const float start = distanceToRadar(rocket);
        e.t.step(100);
        // A weaving path brings the missile less distance than it flies, so a gain of 80 is
        // enough. The nearest start is 375 from the radar, too far to strike in this time.
        EXPECT_LT(distanceToRadar(rocket), start - 80);
        EXPECT_FALSE(e.state.GameOver);
    }
}

TEST(EnemyMissile, StoppedByInterceptorsAndPlayerFlaresForNothing) {
    for (const char* tag : {tag_names::kInterceptor, tag_names::kPlayerFlare}) {
        SCOPED_TRACE(tag);
        EnemyScene e;
        SceneObject& rocket = e.copyAt(object_names::kEnemyMissile, {100, 300});
        e.t.step();
        const Vec3 where = rocket.transform().position();
        e.body(tag, where.xy(), 4);
        e.t.step();
        EXPECT_TRUE(rocket.isDestroyed());
        EXPECT_EQ(rocket.transform().position(), (Vec3{-1000, -1000, 0}));
        EXPECT_NEAR(e.find(object_names::kMissileHitSparks).transform().position().x, where.x, 2);
        EXPECT_EQ(e.state.Hits + e.state.Miss + e.state.Points + e.state.Money, 0);
    }
}

TEST(EnemyMissile, TheOneThatStrikesLosesTheBattleAndOpensTheTableTwoSecondsLater) {
    EnemyScene e;
    // The button goes in under this name before any missile flies, so it is already there when the
    // defeat has to switch it off.
    SceneObject& pause = e.scene().create(object_names::kPauseButton);
    Button& button = pause.add<Button>("II");
    SceneObject& rocket = e.copyAt(object_names::kEnemyMissile, {-150, 160});
    // Starts 100 further up than the first, so that it arrives when the battle is already lost.
    SceneObject& second = e.copyAt(object_names::kEnemyMissile, {-150, 260});
    int steps = 0;
    while (!e.state.GameOver && steps < 200) {
        e.t.step();
        ++steps;
    }
    ASSERT_TRUE(e.state.GameOver);
    EXPECT_FALSE(button.interactable) << "the pause button stops working";
    EXPECT_TRUE(e.find("explosionFire").activeSelf());
    EXPECT_EQ(e.scene().find(object_names::kCrackedGlass), nullptr) << "the glass is gone";
    EXPECT_FALSE(rocket.isDestroyed()) << "it stays, counting";
    EXPECT_EQ(rocket.transform().position(), (Vec3{-1000, -1000, 0}));

    // The second one reaches the radar too, and changes nothing.
    e.t.step(98);
    // 98 steps are 1.96 s, just short of the two seconds. The 3 steps further down pass the mark
    // at 100.
    EXPECT_FALSE(second.isDestroyed());
    EXPECT_EQ(rocket.transform().position(), (Vec3{-1000, -1000, 0})) << "out of sight all the while";
    EXPECT_FALSE(e.t.engine.pendingLoad());
    EXPECT_EQ(e.scene().name(), scene_names::kBattle);
    e.t.step(3);
    EXPECT_EQ(e.scene().name(), scene_names::kTable) << "two seconds of game time after the defeat";
}

TEST(EWPulse, WearsTheUpgradesAboveOneAtTheRadar) {
    struct Case {
        float before;
        bool worn;
    };
    // Only values strictly above 1 lose 0.04, and the result is not held at 1: 1.02 falls to 0.98,
    // which the second case shows is then left alone. Exactly 1 stays as well.
    for (Case c : {Case{1.02f, true}, Case{1.02f - 0.04f, false}, Case{1.0f, false}, Case{0.5f, false},
                   Case{2.0f, true}}) {
        SCOPED_TRACE(c.before);
        // Worked out with the same float subtraction, so the comparisons below can be exact.
        const float after = c.worn ? c.before - 0.04f : c.before;
        EnemyScene e([c](GameState& s) { s.RadarUpdate = s.RocketUpdate = s.RearmUpdate = c.before; });
        SceneObject& pulse = e.copyAt(object_names::kJammingPulse, {-150, 200});
        int steps = 0;
        while (!pulse.isDestroyed() && steps < 300) {
            e.t.step();
            ++steps;
        }
        // The pulse starts 125 above the radar's centre. This also fails a pulse that is not used
        // up there, since the loop then ends at 300.
        EXPECT_LT(steps, 150);
        EXPECT_EQ(e.state.RadarUpdate, after);
        EXPECT_EQ(e.state.RocketUpdate, after);
        EXPECT_EQ(e.state.RearmUpdate, after);
        EXPECT_FALSE(e.state.GameOver) << "a pulse never loses the battle";
        EXPECT_LT(std::fabs(e.find(object_names::kPointsCaption).transform().position().x + 150), 20)
            << "the label rises there";
    }
}

TEST(EWPulse, HarmlessAfterTheDefeatAndDarkUntilTheSweep) {
    EnemyScene e([](GameState& s) { s.RadarUpdate = 3; });
    // Set after the scene is built, so only the pulse meets a lost battle.
    e.state.GameOver = true;
    SceneObject& pulse = e.copyAt(object_names::kJammingPulse, {-150, 200});
    e.t.step();
    EXPECT_FALSE(pulse.get<Animator>()->getBool("Col"));
    e.t.step(200);
    // A pulse that still worked would have left 2.96.
    EXPECT_EQ(e.state.RadarUpdate, 3);
    EXPECT_FALSE(pulse.isDestroyed()) << "it flies on through";

    // Well away from the radar, so that the sweep and then the interceptor are what it meets.
    SceneObject& lit = e.copyAt(object_names::kJammingPulse, {100, 300});
    e.t.step();
    e.body(tag_names::kSweep, lit.transform().position().xy(), 20);
    e.t.step();
    EXPECT_TRUE(lit.get<Animator>()->getBool("Col"));
    e.body(tag_names::kInterceptor, lit.transform().position().xy(), 20);
    e.t.step();
    EXPECT_TRUE(lit.isDestroyed());
}

TEST(EnemyFlare, DriftsTwoSecondsLitOnlyBySweepOrZoneAndOutlivesAnInterceptor) {
    EnemyScene e;
    SceneObject& flare = e.copyAt(object_names::kEnemyFlare, {0, 0});
    // Set before the first step, so the flare starts with this heading in degrees: 90 moves it 1
    // up a step and not sideways.
    flare.get<Mamac>()->ugao = 90;
    e.t.step();
    EXPECT_NEAR(flare.transform().position().y, 1, 1e-5f);
    EXPECT_NEAR(flare.transform().position().x, 0, 1e-5f);
    EXPECT_FALSE(flare.get<Animator>()->getBool("Col"));
    e.body(tag_names::kInterceptor, flare.transform().position().xy(), 10);
    e.body(tag_names::kVisibilityZone, {0, 0}, 80, true);
    e.t.step();
    EXPECT_TRUE(flare.get<Animator>()->getBool("Col"));
    EXPECT_FALSE(flare.isDestroyed()) << "a shield that absorbs interceptors";
    // This makes 99 steps in all, or 1.98 s. Two more pass the 100 at which the flare burns out.
    e.t.step(97);
    EXPECT_FALSE(flare.isDestroyed());
    e.t.step(2);
    EXPECT_TRUE(flare.isDestroyed()) << "two seconds of game time";
}

// The attack aircraft drops its rings in its own step, inside the visibility zone as often as not: the
// flares, made in that step, light at the next one, when they first stand in the physics.
TEST(EnemyFlare, ARingDroppedInsideTheZoneLightsAtTheNextStep) {
    EnemyScene e([](GameState& s) { s.BrzinaMin = s.BrzinaMax = 0.1f; });
    SceneObject& plane = e.copyOf("AssaultMove");
    e.t.step();
    // The zone round wherever the aircraft entered; at 0.1 a step it stays well inside.
    e.body(tag_names::kVisibilityZone, plane.transform().position().xy(), 120, true);
    // Collects the live copies afresh at each call, so no pointer is kept from one step to the
    // next; the template has another name and is left out.
    auto ring = [&] {
        std::vector<SceneObject*> flares;
        for (SceneObject* o : e.scene().objects()) {
            if (o->isLive() && o->name() == object_names::kEnemyFlareCopy) {
                flares.push_back(o);
            }
        }
        return flares;
    };
    // The loop stops right after the step that made the ring, the only moment when its flares can
    // be seen still dark.
    for (int steps = 0; ring().empty() && steps < 400; ++steps) {
        e.t.step();
    }
    ASSERT_EQ(ring().size(), 7u);
    for (SceneObject* flare : ring()) {
        EXPECT_FALSE(flare->get<Animator>()->getBool("Col")) << "a flare is not lit at its start";
    }
    e.t.step();
    for (SceneObject* flare : ring()) {
        EXPECT_TRUE(flare->get<Animator>()->getBool("Col")) << "heading " << flare->get<Mamac>()->ugao;
    }
}

} // namespace
} // namespace radarline
