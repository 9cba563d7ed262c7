#include "game/battle/BattleFixture.h"

#include "game/battle/BattleLayout.h"
#include "game/battle/Kugla.h"
#include "game/names/ObjectNames.h"
#include "game/names/SceneNames.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

using battle_layout::kRadarCentre;
using battle_layout::kTrackballCentre;
using testing::BattleFixture;

struct Aiming : BattleFixture {
    explicit Aiming(Screen screen = {}) : BattleFixture([](GameState&) {}, screen) {}

    Vec2 ball() { return pixelOf(kTrackballCentre); }
    float lineX() { return at("Vertikala").x; }
    float lineY() { return at("Horizontala").y; }
    void drag(Vec2 from, std::initializer_list<Vec2> moves) {
        touch(TouchPhase::Began, from);
        for (Vec2 p : moves) {
            touch(TouchPhase::Moved, p);
        }
    }
};

// A drag of 100 pixels moves a line by 100 units of a 1080-pixel-high screen, whatever the device.
TEST(Aiming, DisplacementIsMeasuredInUnitsOfA1080PixelScreen) {
    struct Case {
        Screen screen;
        float expected;
    };
    for (const Case& c : {Case{{1920, 1080}, 100}, Case{{1280, 720}, 150}, Case{{2340, 1080}, 100},
                          Case{{1080, 1920}, 100}}) {
        Aiming a(c.screen);
        const Vec2 start = a.ball();
        a.drag(start, {start + Vec2{40, -20}, start + Vec2{100, -50}});
        EXPECT_FLOAT_EQ(a.lineX(), kRadarCentre.x + c.expected) << c.screen.width << "x" << c.screen.height;
        EXPECT_FLOAT_EQ(a.lineY(), kRadarCentre.y - c.expected / 2);
        // The crosshair follows the lines' crossing.
        EXPECT_FLOAT_EQ(a.at(object_names::kCrosshair).x, a.lineX());
        EXPECT_FLOAT_EQ(a.at(object_names::kCrosshair).y, a.lineY());
    }
}

// The player's trackball speed scales the travel; at the standard speed the arithmetic is the
// standard one to the bit, so the default changes nothing.
TEST(Aiming, TheTrackballSpeedScalesTheTravelAndTheStandardSpeedIsExact) {
    for (int percent : {100, 50, 150, 200}) {
        Aiming a({1280, 720});
        a.game.options.trackballPercent = percent;
        a.t.engine.loadSceneNow(scene_names::kBattle);
        a.step();
        const Vec2 start = a.ball();
        const Vec2 to = start + Vec2{40, -20};
        a.drag(start, {to});
        const float standardX = kRadarCentre.x + (to.x - start.x) * (1080.0f / 720.0f);
        if (percent == 100) {
            EXPECT_EQ(a.lineX(), standardX);
            EXPECT_EQ(a.lineY(), kRadarCentre.y + (to.y - start.y) * (1080.0f / 720.0f));
        } else {
            EXPECT_FLOAT_EQ(a.lineX() - kRadarCentre.x, 60.0f * static_cast<float>(percent) / 100) << percent;
            EXPECT_FLOAT_EQ(a.lineY() - kRadarCentre.y, -30.0f * static_cast<float>(percent) / 100)
                << percent;
        }
    }
}

TEST(Aiming, TheLeftThirdSteersNothingAndKeepsTheAnchor) {
    Aiming a;
    const Vec2 start = a.ball();
    a.drag(start, {start + Vec2{-30, 0}});
    ASSERT_FLOAT_EQ(a.lineX(), kRadarCentre.x - 30);
    // The finger slides into the left third and lifts there: nothing moves, the anchor stays.
    a.touch(TouchPhase::Moved, {300, start.y});
    a.touch(TouchPhase::Ended, {300, start.y});
    EXPECT_FLOAT_EQ(a.lineX(), kRadarCentre.x - 30);
    // A later drag that never began on the frame carries on from the old anchor.
    a.touch(TouchPhase::Moved, start + Vec2{-60, 0});
    EXPECT_FLOAT_EQ(a.lineX(), kRadarCentre.x - 60);
}

TEST(Aiming, LeavingTheFrameFreezesTheLinesAndComingBackJumpsToTheWholeDisplacement) {
    Aiming a;
    const Vec2 start = a.ball();
    a.drag(start, {start + Vec2{20, 0}});
    const float radiusPixels = 190 * (a.pixelOf({1, 0}).x - a.pixelOf({0, 0}).x);
    a.touch(TouchPhase::Moved, start + Vec2{radiusPixels + 40, 0});
    EXPECT_FLOAT_EQ(a.lineX(), kRadarCentre.x + 20);
    a.touch(TouchPhase::Moved, start + Vec2{50, 10});
    EXPECT_FLOAT_EQ(a.lineX(), kRadarCentre.x + 50);
    EXPECT_FLOAT_EQ(a.lineY(), kRadarCentre.y + 10);
}

TEST(Aiming, ADragThatBeginsOffTheFrameAnchorsWhereItFirstTouchesIt) {
    Aiming a;
    const Vec2 start = a.ball();
    a.touch(TouchPhase::Began, start + Vec2{0, 400});
    a.touch(TouchPhase::Moved, start + Vec2{0, 380});
    EXPECT_FLOAT_EQ(a.lineY(), kRadarCentre.y);
    a.touch(TouchPhase::Moved, start + Vec2{0, 100});
    EXPECT_FLOAT_EQ(a.lineY(), kRadarCentre.y) << "the first point on the frame sets the anchor, no jump";
    a.touch(TouchPhase::Moved, start + Vec2{0, 70});
    EXPECT_FLOAT_EQ(a.lineY(), kRadarCentre.y - 30);
}

TEST(Aiming, BoundsAreTestedBeforeTheMoveAndTheMoveIsNotClamped) {
    Aiming a;
    a.object("Vertikala").transform().setPosition({-500, 80, 0});
    const Vec2 start = a.ball();
    a.touch(TouchPhase::Began, start);
    a.touch(TouchPhase::Moved, start + Vec2{-75, 0});
    EXPECT_FLOAT_EQ(a.lineX(), -575);
    a.touch(TouchPhase::Moved, start + Vec2{-100, 0});
    EXPECT_FLOAT_EQ(a.lineX(), -600) << "-575 was still inside the bound";
    a.touch(TouchPhase::Moved, start + Vec2{-150, 0});
    EXPECT_FLOAT_EQ(a.lineX(), -600) << "outward moves are refused past the bound";
    a.touch(TouchPhase::Moved, start + Vec2{-10, 0});
    EXPECT_FLOAT_EQ(a.lineX(), -600) << "still outward of the anchor";
    a.touch(TouchPhase::Moved, start + Vec2{10, 0});
    EXPECT_FLOAT_EQ(a.lineX(), -490);
}

TEST(Aiming, AResetingOrCancelledTouchChangesNothingAndTheEndPlacesTheCrosshair) {
    Aiming a;
    const Vec2 start = a.ball();
    a.drag(start, {start + Vec2{-40, 25}});
    a.touch(TouchPhase::Stationary, start + Vec2{-90, 90});
    a.touch(TouchPhase::Canceled, start + Vec2{-90, 90});
    EXPECT_FLOAT_EQ(a.lineX(), kRadarCentre.x - 40);
    // Moved by keys while the finger is away, then a touch ends: the crosshair goes to the crossing.
    a.object(object_names::kCrosshair).transform().setPosition({0, 0, 0});
    a.touch(TouchPhase::Ended, start);
    EXPECT_FLOAT_EQ(a.at(object_names::kCrosshair).x, kRadarCentre.x - 40);
    EXPECT_FLOAT_EQ(a.at(object_names::kCrosshair).y, kRadarCentre.y + 25);
}

TEST(Aiming, TheBallRollsWithTheFinger) {
    Aiming a;
    const Vec2 start = a.ball();
    a.drag(start, {start + Vec2{30, 0}, start + Vec2{60, 0}});
    const Vec3 turned = a.at("Kugla");
    EXPECT_EQ(turned.x, kTrackballCentre.x) << "rolling does not move the ball";
    const Quat spin = a.object("Kugla").transform().rotation();
    // Two moves to the right: four degrees about the world's up axis, clockwise seen from above.
    const Vec3 front = spin.rotate({0, 0, -1});
    EXPECT_NEAR(std::asin(front.x) / kDegToRad, 4, 1e-3);
}

TEST(Aiming, AxesMoveTheLinesTwoUnitsAStepWithinTheirBounds) {
    Aiming a;
    a.t.engine.input().setAxis("Horizontal", -1);
    a.t.engine.input().setAxis("Vertical", 0.5f);
    a.step(10);
    EXPECT_FLOAT_EQ(a.lineX(), kRadarCentre.x - 20);
    EXPECT_FLOAT_EQ(a.lineY(), kRadarCentre.y + 10);
    EXPECT_FLOAT_EQ(a.at(object_names::kCrosshair).x, a.lineX());
    EXPECT_FLOAT_EQ(a.at(object_names::kCrosshair).y, a.lineY());
    // Held against the left bound: the line stops at the first step past it.
    a.step(400);
    EXPECT_LE(a.lineX(), -580);
    EXPECT_GT(a.lineX(), -583);
}

} // namespace
} // namespace radarline
