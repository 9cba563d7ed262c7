/*
 * Follows the flares bought with one button press from their first step to their removal, and
 * checks what can stop one early. The flight test keeps the list taken after the click and
 * compares each flare's position with the one before, which yields its path length, heading and
 * turn per step. The contact test calls the collision handler directly with one body under
 * changing tags.
 */
#include "game/battle/BattleFixture.h"

#include "engine/physics/Collider.h"
#include "game/battle/CoalissionMamac.h"
#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"
#include "game/names/WidgetNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace radarline {
namespace {

using testing::BattleFixture;

constexpr const char* kFlare = object_names::kPlayerFlareCopy;

struct FlareRing : BattleFixture {
    FlareRing() : BattleFixture([](GameState& s) { s.Money = 5000; }) {}
};

TEST(PlayerFlares, EachCurlsByItsOwnWholeTurnSlowsAndIsGoneOnItsSixtyThirdStep) {
    FlareRing r;
    r.click(widget_names::kFlaresButton);
    auto flares = r.live(kFlare);
    ASSERT_EQ(flares.size(), 13u);
    std::map<SceneObject*, Vec3> last;
    std::map<SceneObject*, float> travelled;
    std::map<SceneObject*, float> lastHeading;
    std::map<SceneObject*, float> turn;
    for (SceneObject* f : flares) {
        last[f] = f->transform().position();
    }
    // The click's own frame held the first step; 61 more keep them alive.
    for (int step = 2; step <= 62; ++step) {
        r.step();
        for (SceneObject* f : flares) {
            ASSERT_FALSE(f->isDestroyed()) << "step " << step;
            const Vec3 d = f->transform().position() - last[f];
            // The sum starts with the second step's 4.84 and each move is 0.08 shorter than the
            // last, down to 0.04: 61 moves averaging 2.44 make 148.84.
            travelled[f] += std::hypot(d.x, d.y);
            const float heading = std::atan2(d.y, d.x) / kDegToRad;
            // A turn needs two headings. Step 2 gives the first heading, and step 3 the first
            // turn, which the later ones are held against.
            if (step > 2) {
                float change = heading - lastHeading[f];
                // Brings the change back across the jump of atan2: from 179 to -179 it is -358,
                // which becomes 2.
                change -= 360 * std::round(change / 360);
                if (step == 3) {
                    turn[f] = change;
                }
                // The last steps are short, so float positions blur their direction a little.
                EXPECT_NEAR(change, turn[f], 0.05f) << "the same turn every step";
            }
            lastHeading[f] = heading;
            last[f] = f->transform().position();
        }
    }
    for (SceneObject* f : flares) {
        // Each flare's turn is a whole number of degrees from -4 to 3; the margins only absorb
        // float error.
        EXPECT_NEAR(turn[f], std::round(turn[f]), 0.01f);
        EXPECT_GE(turn[f], -4.01f);
        EXPECT_LE(turn[f], 3.01f);
        // 4.92 + 4.84 + ... + 0.04 less the first step's 4.92, to within float sums.
        EXPECT_NEAR(travelled[f], 153.76f - 4.92f, 0.05f);
    }
    // This is the 63rd step, counting the one in the click's frame.
    r.step();
    for (SceneObject* f : flares) {
        EXPECT_TRUE(f->isDestroyed());
    }
}

TEST(PlayerFlares, AnEnemyMissileStopsOneAndNothingElseDoes) {
    FlareRing r;
    r.click(widget_names::kFlaresButton);
    SceneObject& flare = *r.live(kFlare).front();
    SceneObject& other = r.scene().create("something");
    Collider& body = other.add<Collider>(Collider::circle(3));
    auto& behaviour = *flare.get<CoalissionMamac>();
    for (const char* tag :
         {tag_names::kEnemy, tag_names::kEnemyFlare, tag_names::kInterceptor, tag_names::kSweep}) {
        other.setTag(tag);
        behaviour.onCollisionEnter(body);
        EXPECT_FALSE(flare.isDestroyed()) << tag;
    }
    // The enemy missile has to come last, since it destroys the flare the other tags are tried on.
    other.setTag(tag_names::kEnemyMissile);
    behaviour.onCollisionEnter(body);
    EXPECT_TRUE(flare.isDestroyed());
    EXPECT_EQ(flare.transform().position().y, -1000);
}

} // namespace
} // namespace radarline
