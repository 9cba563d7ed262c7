/*
 * Plays the launcher through its buttons in a running battle: a press on the fire button, the
 * missile's flight and removal, the rearming wait and the sale of flares. Launcher adds aiming and
 * reading helpers to BattleFixture; a test sets the starting state, aims the crosshair, clicks and
 * then steps. A click runs a frame of its own, so the first fixed step after a press has already
 * happened when click returns. Times and distances are therefore counted in steps from that frame.
 */
#include "game/battle/BattleFixture.h"

#include "engine/ui/Button.h"
#include "game/battle/BattleLayout.h"
#include "game/battle/CoallisionBullet.h"
#include "game/battle/Fire.h"
#include "game/names/ObjectNames.h"
#include "game/names/WidgetNames.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

using battle_layout::kRadarCentre;
using testing::BattleFixture;

constexpr const char* kMissile = object_names::kInterceptorCopy;

struct Launcher : BattleFixture {
    explicit Launcher(std::function<void(GameState&)> setUp = [](GameState&) {}) : BattleFixture(setUp) {}

    // The offset is taken from the radar centre, so {0, 200} is straight up and expects a heading
    // of 90.
    void aimAt(Vec2 offset) {
        object(object_names::kCrosshair)
            .transform()
            .setPosition({kRadarCentre.x + offset.x, kRadarCentre.y + offset.y, 0});
    }
    bool fireUsable() { return object(widget_names::kFireButton).get<Button>()->isUsable(); }
    // The heading the launcher handed the missile: its own, before any weave or homing.
    float launchedHeading() {
        // With no missile in flight the result is NaN, which fails every EXPECT_NEAR instead of
        // passing for a heading of 0.
        const auto missiles = live(kMissile);
        return missiles.empty() ? NAN : missiles.back()->get<CoallisionBullet>()->ugao;
    }
};

TEST(Launcher, APressLaunchesOneInterceptorOnTheHeadingToTheCrosshair) {
    struct Case {
        Vec2 offset;
        float heading;
    };
    // The expected headings are not wrapped to -180 to 180. Down and to the left is 225 and not
    // -135, while down and to the right is -45.
    for (const Case& c : {Case{{0, 200}, 90}, Case{{0, -200}, -90}, Case{{-200, 0}, 180}, Case{{200, 0}, 0},
                          Case{{100, 100}, 45}, Case{{-100, -100}, 225}, Case{{100, -100}, -45}}) {
        Launcher l;
        l.aimAt(c.offset);
        l.click(widget_names::kFireButton);
        ASSERT_EQ(l.live(kMissile).size(), 1u) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(l.launchedHeading(), c.heading, 1e-4) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(l.game.state.Ammo, 59);
        EXPECT_FALSE(l.fireUsable());
    }
}

TEST(Launcher, NothingHappensWithoutMissilesWhileRearmingOrWithTheCrosshairOnTheLaunchPoint) {
    // A press without ammunition must not start the rearming wait either, so the button stays
    // usable.
    Launcher empty([](GameState& s) { s.Ammo = 0; });
    empty.aimAt({50, 50});
    empty.click(widget_names::kFireButton);
    EXPECT_TRUE(empty.live(kMissile).empty());
    EXPECT_TRUE(empty.fireUsable());

    Launcher onPoint;
    // A zero offset has no direction. The press is dropped before it costs a missile or starts the
    // wait.
    onPoint.aimAt({0, 0});
    onPoint.click(widget_names::kFireButton);
    EXPECT_TRUE(onPoint.live(kMissile).empty());
    EXPECT_EQ(onPoint.game.state.Ammo, 60);
    EXPECT_TRUE(onPoint.fireUsable());

    Launcher rearming;
    rearming.aimAt({50, 50});
    rearming.click(widget_names::kFireButton);
    // Even a press that reaches the behaviour past the unusable button launches nothing.
    rearming.behaviour<Fire>(widget_names::kFireButton).press();
    rearming.click(widget_names::kFireButton);
    rearming.step();
    EXPECT_EQ(rearming.live(kMissile).size(), 1u);
    EXPECT_EQ(rearming.game.state.Ammo, 59);
}

// Fixed steps from the launch (the press comes before the steps of its frame) until the button is
// usable again.
int rearmSteps(float rearmUpdate) {
    Launcher l([rearmUpdate](GameState& s) { s.RearmUpdate = rearmUpdate; });
    l.aimAt({80, 0});
    l.click(widget_names::kFireButton);
    int steps = 1;
    // The bound stops a button that never comes back from hanging the run; it lies well above the
    // longest expected wait of 425 steps.
    while (!l.fireUsable() && steps < 1000) {
        l.step();
        ++steps;
    }
    return steps;
}

TEST(Launcher, TheRearmTimeLastsWholeFixedSteps) {
    // 8.5 s is 425 steps of 0.02 s; 0.4999895 s rounds up to 25.
    EXPECT_EQ(rearmSteps(0), 425);
    EXPECT_EQ(rearmSteps(8.0000105f), 25);
    // RearmUpdate shortens the 8.5 s wait. At 8.5 or more nothing is left of it, and the button is
    // back after the one step of the press's own frame.
    EXPECT_EQ(rearmSteps(8.5f), 1);
    EXPECT_EQ(rearmSteps(12), 1);
}

TEST(Launcher, AnInterceptorFliesFourUnitsAStepInATwentyDegreeZigzag) {
    Launcher l;
    l.aimAt({200, 0});
    l.click(widget_names::kFireButton);
    SceneObject& missile = *l.live(kMissile).front();
    // The click has already moved the missile one step, so measuring starts from where it is now.
    Vec3 previous = missile.transform().position();
    float lowest = 0;
    float highest = 0;
    for (int i = 0; i < 32; ++i) {
        l.step();
        const Vec3 now = missile.transform().position();
        const Vec3 d = now - previous;
        EXPECT_NEAR(std::hypot(d.x, d.y), 4, 1e-3);
        // The weave shows in the path flown, so the direction comes from two positions. Aimed
        // along 0 degrees it swings between -20 and 20, far from the jump of atan2 at 180.
        const float heading = std::atan2(d.y, d.x) / kDegToRad;
        lowest = std::min(lowest, heading);
        highest = std::max(highest, heading);
        previous = now;
    }
    EXPECT_NEAR(lowest, -20, 1e-3);
    EXPECT_NEAR(highest, 20, 1e-3);
}

TEST(Launcher, AnInterceptorIsRemovedOnceItPassesItsArea) {
    Launcher l;
    l.aimAt({200, 0});
    l.click(widget_names::kFireButton);
    SceneObject* missile = l.live(kMissile).front();
    int steps = 0;
    // The position is tested before each step, so a missile still alive must not be beyond x 300.
    // The way from -150 is 450 units, about 115 steps at 3.9 each, which lies between the two
    // bounds below.
    while (!missile->isDestroyed() && steps < 500) {
        EXPECT_LE(missile->transform().position().x, 300);
        l.step();
        ++steps;
    }
    // From x = -150 at about 3.9 units a step.
    EXPECT_GT(steps, 110);
    EXPECT_LT(steps, 125);
    // The pointer must not be used after this step, which takes the destroyed missile out of the
    // scene.
    l.step();
    EXPECT_TRUE(l.live(kMissile).empty());
}

TEST(Launcher, TheFlareButtonSellsARingOfThirteenForAThousand) {
    // Exactly the price is enough and leaves 0, so the second press finds no money and adds no
    // flares to the 13. One less than the price, 999, buys nothing.
    Launcher rich([](GameState& s) { s.Money = 1000; });
    rich.click(widget_names::kFlaresButton);
    EXPECT_EQ(rich.live(object_names::kPlayerFlareCopy).size(), 13u);
    EXPECT_EQ(rich.game.state.Money, 0);
    rich.click(widget_names::kFlaresButton);
    EXPECT_EQ(rich.live(object_names::kPlayerFlareCopy).size(), 13u);

    Launcher poor([](GameState& s) { s.Money = 999; });
    poor.click(widget_names::kFlaresButton);
    EXPECT_TRUE(poor.live(object_names::kPlayerFlareCopy).empty());
    EXPECT_EQ(poor.game.state.Money, 999);
}

} // namespace
} // namespace radarline
