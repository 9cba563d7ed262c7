/*
 * Checks the table's shop: keys that trade upgrade steps and missiles at 1000 each, needles that
 * show the amounts, and the look of the keys. Most tests fill the state, open the table, press
 * keys by name and compare state, sounds or rotations; long runs of steps call the shop functions
 * directly, without a scene. An upgrade's limit is tested before the step is taken, so its value
 * can end a little above 8 or below 0. A refused press still clicks but changes nothing.
 */
#include "game/campaign/TableFixture.h"

#include "engine/ui/Button.h"
#include "game/campaign/DialGauge.h"
#include "game/campaign/ShopReadout.h"
#include "game/campaign/ShopStep.h"

#include <cmath>

namespace radarline {
namespace {

using testing::Table;

const char* const kPlusKeys[] = {"btnRadarSpeedPlus", "btnMissileSpeedPlus", "btnRearmSpeedPlus",
                                 "btnMissilesPlus"};

// A table with nothing to count, so the shop is all that changes the state.
struct Shop : Table {
    // The state is filled before the table opens, so that the table starts from these values. The
    // step then runs its start and brings needles and keys in line with them.
    explicit Shop(std::function<void(GameState&)> setUp) {
        setUp(state());
        open();
        step();
    }
};

TEST(Shop, BelowAThousandEveryPlusOnlyClicks) {
    Shop t([](GameState& s) {
        s.Money = 999;
        s.sldSFVol = 0.6f;
    });
    // Comparing the whole state catches a purchase that takes no money as well as one that does.
    const GameState before = t.state();
    for (const char* key : kPlusKeys) {
        t.click(key);
    }
    EXPECT_EQ(t.state(), before);
    ASSERT_EQ(t.plays("impact3"), 4);
    EXPECT_FLOAT_EQ(t.audio.plays.back().volume, 0.6f);
}

TEST(Shop, EachKeyMovesItsOwnItemForAThousand) {
    struct Case {
        const char* key;
        float GameState::*field;
        float from;
        float to;
        float money;
    };
    // An upgrade at 7.99 is still below 8, so a full step is added and it lands on 8.022. Missiles
    // move by ten and may reach 250 exactly. The 1000 in hand just pays for a purchase and leaves
    // 0; a sale makes it 2000.
    for (const Case c : {Case{"btnRadarSpeedPlus", &GameState::RadarUpdate, 7.99f, 8.022f, 0},
                         Case{"btnMissileSpeedPlus", &GameState::RocketUpdate, 0, 0.032f, 0},
                         Case{"btnRearmSpeedPlus", &GameState::RearmUpdate, 1, 1.032f, 0},
                         Case{"btnMissilesPlus", &GameState::Ammo, 240, 250, 0},
                         Case{"btnRadarSpeedMinus", &GameState::RadarUpdate, 0.032f, 0, 2000},
                         Case{"btnMissileSpeedMinus", &GameState::RocketUpdate, 1, 0.968f, 2000},
                         Case{"btnRearmSpeedMinus", &GameState::RearmUpdate, 8.0000105f, 7.9680104f, 2000},
                         Case{"btnMissilesMinus", &GameState::Ammo, 10, 0, 2000}}) {
        SCOPED_TRACE(c.key);
        Shop t([&](GameState& s) {
            s.Money = 1000;
            s.*c.field = c.from;
        });
        GameState expected = t.state();
        expected.*c.field = c.to;
        expected.Money = c.money;
        t.click(c.key);
        EXPECT_FLOAT_EQ(t.state().*c.field, c.to);
        // The moved field was compared with a tolerance above. Its exact expected value is put in
        // now, so that rounding in it cannot fail the whole-state comparison, which is there for
        // the other fields.
        t.state().*c.field = c.to;
        EXPECT_EQ(t.state(), expected) << "another field changed";
    }
}

TEST(Shop, RefusedStepsChangeNothing) {
    struct Case {
        const char* key;
        float GameState::*field;
        float value;
        float money;
    };
    // Each row fails one test: 8.022 is past the limit, 241 + 10 would exceed 250, 9 missiles are
    // not a full ten, an upgrade at or below 0 has nothing to sell, and 999 is one short. NaN in
    // the value or in the money must refuse as well.
    for (const Case c : {Case{"btnRadarSpeedPlus", &GameState::RadarUpdate, 8.022f, 5000},
                         Case{"btnMissilesPlus", &GameState::Ammo, 241, 5000},
                         Case{"btnMissilesMinus", &GameState::Ammo, 9, 0},
                         Case{"btnRearmSpeedMinus", &GameState::RearmUpdate, 0, 0},
                         Case{"btnMissileSpeedMinus", &GameState::RocketUpdate, -0.0000001f, 0},
                         Case{"btnRadarSpeedPlus", &GameState::RadarUpdate, 0, 999},
                         Case{"btnRadarSpeedPlus", &GameState::RadarUpdate, std::nanf(""), 5000},
                         Case{"btnMissilesPlus", &GameState::Ammo, 60, std::nanf("")}}) {
        SCOPED_TRACE(::testing::Message() << c.key << " at " << c.value << " with " << c.money);
        Shop t([&](GameState& s) {
            s.Money = c.money;
            s.*c.field = c.value;
        });
        t.click(c.key);
        const float value = t.state().*c.field;
        // NaN is not equal to itself, so a NaN that stayed in place needs its own test to count as
        // unchanged.
        EXPECT_TRUE(value == c.value || (std::isnan(value) && std::isnan(c.value)));
        const float money = t.state().Money;
        EXPECT_TRUE(money == c.money || (std::isnan(money) && std::isnan(c.money)));
        EXPECT_EQ(t.plays("impact3"), 1);
    }
}

// The limit test comes before the step, in 32-bit floats: 250 steps from 0 pass 8, the 251st is
// refused, and 250 steps back end just below 0, where selling stops.
TEST(Shop, UpgradeRunsTwoHundredFiftyStepsEachWay) {
    float upgrade = 0;
    float money = 1e6f;
    int bought = 0;
    // The cap ends the loop should the limit fail to refuse, and a million pays for all 1000
    // steps, so it is the limit and not the money that stops the buying.
    while (shop::buyUpgradeStep(upgrade, money) && bought < 1000) {
        ++bought;
    }
    EXPECT_EQ(bought, 250);
    EXPECT_GT(upgrade, 8.0f);
    EXPECT_NEAR(upgrade, 8.0000105f, 1e-6f);
    // Whole thousands of this size are exact in a float, so money is compared without a tolerance.
    EXPECT_EQ(money, 750000.0f);
    int sold = 0;
    while (shop::sellUpgradeStep(upgrade, money) && sold < 1000) {
        ++sold;
    }
    EXPECT_EQ(sold, 250);
    EXPECT_LT(upgrade, 0.0f);
    EXPECT_GT(upgrade, -0.001f);
    EXPECT_EQ(money, 1e6f);
}

// Pulse damage leaves values that are not whole steps: selling goes on while above 0 and pays in full.
TEST(Shop, WornUpgradeSellsDownToJustBelowZero) {
    Shop t([](GameState& s) {
        s.Money = 0;
        s.RadarUpdate = 0.05f;
    });
    // The first sale leaves 0.018, still above 0, and the second leaves -0.014. The last two
    // presses are refused but click, hence 2000 earned and four sounds.
    for (int i = 0; i < 4; ++i) {
        t.click("btnRadarSpeedMinus");
    }
    EXPECT_LT(t.state().RadarUpdate, 0.0f);
    EXPECT_GT(t.state().RadarUpdate, -shop::kUpgradeStep);
    EXPECT_EQ(t.state().Money, 2000.0f);
    EXPECT_EQ(t.plays("impact3"), 4);
}

TEST(Shop, NeedlesStandAtTheirValues) {
    struct Case {
        const char* needle;
        float GameState::*field;
        float value;
        float degrees;
    };
    // Both scales run from 52.3 down to -52.3 degrees: 0.4184 per missile, so 60 gives 52.3 -
    // 25.104 = 27.196, and 13.075 per unit of upgrade, so 1 gives 39.225.
    for (const Case c :
         {Case{"PinMissiles", &GameState::Ammo, 60, 27.196f}, Case{"PinMissiles", &GameState::Ammo, 125, 0},
          Case{"PinMissiles", &GameState::Ammo, 250, -52.3f},
          Case{"pinRadarSpeed", &GameState::RadarUpdate, 1, 39.225f},
          Case{"PinMisileSpeed", &GameState::RocketUpdate, 1, 39.225f},
          Case{"PinRearmSpeed", &GameState::RearmUpdate, 1, 39.225f},
          Case{"PinRearmSpeed", &GameState::RearmUpdate, 0, 52.3f},
          Case{"pinRadarSpeed", &GameState::RadarUpdate, 8, -52.3f},
          // Beyond the scale the needle turns further.
          Case{"pinRadarSpeed", &GameState::RadarUpdate, 9, -65.375f}}) {
        SCOPED_TRACE(::testing::Message() << c.needle << " at " << c.value);
        Shop t([&](GameState& s) { s.*c.field = c.value; });
        float z = t.object(c.needle).transform().eulerAngles().z;
        // Angles above 180 are turned into negative ones, for instance 307.7 into -52.3, to match
        // the signs in the table.
        z = z > 180 ? z - 360 : z;
        EXPECT_NEAR(z, c.degrees, 2e-3f);
    }
}

TEST(Shop, NeedleFollowsAPurchaseAtTheNextStep) {
    Shop t([](GameState& s) { s.Money = 5000; });
    t.click("btnMissilesPlus");
    float z = t.object("PinMissiles").transform().eulerAngles().z;
    // 70 is the 60 missiles of a fresh state plus the ten just bought. The press runs one frame,
    // and the needle must have moved within it.
    EXPECT_NEAR(z, 70 * -0.4184f + 52.3f, 2e-3f);
}

// A key that would refuse looks unusable, and still takes the press so that it clicks.
TEST(Shop, KeysLookTheWayTheyWillAnswer) {
    // Each value sits near a limit: 9 missiles cannot be sold, 8.01 cannot be raised but can be
    // sold, and the untouched rearm upgrade is at 0. The money covers exactly one purchase.
    Shop t([](GameState& s) {
        s.Money = 1000;
        s.Ammo = 9;
        s.RadarUpdate = 8.01f;
        s.RocketUpdate = 0.5f;
    });
    auto usable = [&](const char* key) { return t.object(key).get<Button>()->isUsable(); };
    EXPECT_FALSE(usable("btnRadarSpeedPlus"));
    EXPECT_TRUE(usable("btnRadarSpeedMinus"));
    EXPECT_TRUE(usable("btnMissileSpeedPlus"));
    EXPECT_FALSE(usable("btnRearmSpeedMinus"));
    EXPECT_FALSE(usable("btnMissilesMinus"));
    EXPECT_TRUE(usable("btnMissilesPlus"));

    t.click("btnMissilesPlus");
    EXPECT_EQ(t.state().Money, 0.0f);
    EXPECT_TRUE(usable("btnMissilesMinus"));
    // The purchase left 0, so all four buying keys go unusable together, while 19 missiles are now
    // enough to sell ten.
    for (const char* key : kPlusKeys) {
        EXPECT_FALSE(usable(key)) << key;
    }
    t.click("btnMissileSpeedPlus");
    EXPECT_EQ(t.plays("impact3"), 2);
    EXPECT_EQ(t.state().RocketUpdate, 0.5f);
}

// What the player sees is what the dump shows: the needle is drawn along its object's rotation,
// counter-clockwise from straight up, from the hub low in the dial.
TEST(Shop, DialDrawsTheNeedleAlongItsObjectsRotation) {
    for (const float degrees : {52.3f, 0.0f, -52.3f}) {
        SCOPED_TRACE(degrees);
        // The needle's scale turned round: 52.3, 0 and -52.3 degrees come from upgrades of 0, 4
        // and 8.
        Shop t([&](GameState& s) { s.RadarUpdate = (52.3f - degrees) / (0.523f * 25); });
        const SceneObject& needle = t.object("pinRadarSpeed");
        UiPaintState paint;
        paint.rect = {{0, 0}, {200, 200}};
        DrawList list;
        needle.get<DialGauge>()->paint(paint, list);
        // The needle is the last line drawn, before the hub's disc.
        const DrawLine* line = nullptr;
        for (const DrawItem& item : list.items) {
            if (const auto* l = std::get_if<DrawLine>(&item)) {
                line = l;
            }
        }
        ASSERT_NE(line, nullptr);
        // With x negated and passed first, the angle is measured from straight up and grows
        // counter-clockwise: a needle leaning left has a negative x difference and gives a
        // positive angle, like the object's rotation.
        const float drawn =
            std::atan2(-(line->to.x - line->from.x), line->to.y - line->from.y) * 180 / 3.14159265f;
        EXPECT_NEAR(drawn, degrees, 0.01f);
    }
}

TEST(ShopReadout, CountsTheStepsAnUpgradeStandsFor) {
    float full = 0;
    float money = 250 * shop::kStepPrice;
    // Buys until refused, which leaves the slightly high sum of 250 float steps and not a round 8.
    while (shop::buyUpgradeStep(full, money)) {
    }
    float worn = 3 * shop::kUpgradeStep;
    worn -= 0.04f;
    // The count is how many sales the value allows. The worn value is 0.096 - 0.04 = 0.056: one
    // sale leaves 0.024, a second goes below 0, so it counts 2. The full value lies a little above
    // 8 and must still give 250, not 251.
    const std::pair<float, int> cases[] = {
        {0, 0},
        {shop::kUpgradeStep, 1},
        {full, 250},
        // A pulse's wear leaves part of a step, which still sells for a whole one.
        {worn, 2},
        {shop::kUpgradeStep - 0.04f, 0},
        {-0.00000011f, 0},
        {std::nanf(""), 0},
    };
    for (auto [value, steps] : cases) {
        EXPECT_EQ(ShopReadout::stepsBought(value), steps) << value;
    }
    EXPECT_EQ(ShopReadout::stepsAtMost(), 250);
}

} // namespace
} // namespace radarline
