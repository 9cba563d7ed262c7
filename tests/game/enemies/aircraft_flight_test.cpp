/*
 * Checks how copied aircraft enter, turn, fire, drop flares and leave, by stepping the engine and
 * reading their AircraftMove. Each test fixes the ranges in GameState through EnemyScene's set-up,
 * since the aircraft draw their values from them when they start. A copy therefore has to be
 * started, by a step or by runPendingStarts, before its speed, side or heading is read. Times are
 * counted in steps of 0.02 s.
 */
#include "game/enemies/EnemyTestScene.h"

#include "engine/anim/Animator.h"
#include "game/enemies/AircraftMove.h"
#include "game/enemies/Mamac.h"
#include "game/names/ObjectNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace radarline {
namespace {

using testing::EnemyScene;

// Dereferences without a check, so it is only for objects that carry an AircraftMove.
AircraftMove& aircraft(SceneObject& plane) {
    return *plane.get<AircraftMove>();
}

struct EntryCase {
    const char* kind;
    // Both ends are included: -340 to 339 is 680 possible whole offsets.
    int offsetFrom, offsetTo;
    float distance;
    int angleFrom, angleTo;
};

// Over many spawns every entry lies in its kind's ranges, the displacement follows the heading, and
// the first step puts the aircraft one displacement past its entry point on its side.
TEST(AircraftFlight, EntriesLieInTheirRangesByKind) {
    const EntryCase cases[] = {
        {"FighterMove", -340, 339, 400, 25, 64},   {"BomberMove", -340, 339, 400, 25, 64},
        {"EWMove", -340, 339, 400, 25, 64},        {"AssaultMove", -340, 339, 400, 25, 64},
        {"InvisibleMove", -340, 339, 400, 25, 64}, {"EW", -350, 349, 420, 15, 74},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.kind);
        EnemyScene e([](GameState& s) {
            s.BrzinaMin = 0.5f;
            s.BrzinaMax = 2.0f;
        });
        std::vector<SceneObject*> planes;
        // With 400 copies all four sides can be expected to turn up, which the size of the set
        // confirms below.
        for (int i = 0; i < 400; ++i) {
            planes.push_back(&e.copyOf(c.kind));
        }
        // Their starts alone: the drawn values, before any turn of the first step.
        e.scene().runPendingStarts();
        std::set<int> sides;
        for (SceneObject* plane : planes) {
            const AircraftMove& a = aircraft(*plane);
            sides.insert(a.side());
            ASSERT_GE(a.side(), 1);
            ASSERT_LE(a.side(), 4);
            ASSERT_GE(a.offset(), c.offsetFrom);
            ASSERT_LE(a.offset(), c.offsetTo);
            const float magnitude = std::fabs(a.heading());
            // Headings are drawn in whole degrees. The size is compared without its sign, because
            // an aircraft may slant either way.
            ASSERT_EQ(magnitude, std::floor(magnitude));
            ASSERT_GE(magnitude, static_cast<float>(c.angleFrom));
            ASSERT_LE(magnitude, static_cast<float>(c.angleTo));
            const float rad = a.heading() * 3.14159265f / 180.0f;
            // The heading alone does not give the direction of flight; headingSign can reverse it.
            // At speed 1, heading 30 and sign -1 the displacement is about (-0.87, -0.5), down and
            // to the left.
            EXPECT_NEAR(a.displacement().x, a.headingSign() * a.speed() * std::cos(rad), 1e-5f);
            EXPECT_NEAR(a.displacement().y, a.headingSign() * a.speed() * std::sin(rad), 1e-5f);
        }
        EXPECT_EQ(sides.size(), 4u);
        e.t.step();
        for (SceneObject* plane : planes) {
            const AircraftMove& a = aircraft(*plane);
            // The entry point, then one displacement; every aircraft heads into the area.
            const Vec3 at = plane->transform().position();
            const float off = static_cast<float>(a.offset());
            // Entry points are measured from the radar at (-150, 75): sides 1 and 3 lie left and
            // right of it, 2 and 4 below and above. A fighter on side 1 with offset 100 enters at
            // (-150 - 400, 75 + 100) = (-550, 175).
            const Vec2 entry = a.side() == 1   ? Vec2{-150 - c.distance, 75 + off}
                               : a.side() == 2 ? Vec2{-150 + off, 75 - c.distance}
                               : a.side() == 3 ? Vec2{-150 + c.distance, 75 + off}
                                               : Vec2{-150 + off, 75 + c.distance};
            EXPECT_NEAR(at.x, entry.x + a.displacement().x, 1e-3f);
            EXPECT_NEAR(at.y, entry.y + a.displacement().y, 1e-3f);
            const Vec2 d = a.displacement();
            switch (a.side()) {
            case 1:
                EXPECT_GT(d.x, 0);
                break;
            case 2:
                EXPECT_GT(d.y, 0);
                break;
            case 3:
                EXPECT_LT(d.x, 0);
                break;
            default:
                EXPECT_LT(d.y, 0);
                break;
            }
        }
    }
}

TEST(AircraftFlight, EachAircraftThatLeavesTheAreaIsOneMiss) {
    EnemyScene e([](GameState& s) {
        // Fast enough to be gone within the 400 steps below. At speed 6 and the least favourable
        // angle an aircraft still gains about 2.5 a step towards the far side, some 1000 in all,
        // while opposite entry lines are 800 apart.
        s.BrzinaMin = 6;
        s.BrzinaMax = 8;
    });
    for (int i = 0; i < 40; ++i) {
        e.copyOf("FighterMove");
    }
    e.t.step();
    EXPECT_EQ(e.live("FighterMove(Clone)"), 40);
    EXPECT_EQ(e.state.Miss, 0);
    e.t.step(400);
    EXPECT_EQ(e.live("FighterMove(Clone)"), 0);
    EXPECT_EQ(e.state.Miss, 40);
    EXPECT_EQ(e.live("FighterMove"), 1) << "the template stays";
}

TEST(AircraftFlight, HugeSpeedsAndSizesAreHeldAndSaidInTheLog) {
    EnemyScene e([](GameState& s) {
        s.BrzinaMin = s.BrzinaMax = 1e30f;
        s.VelicinaMin = s.VelicinaMax = 1e30f;
    });
    // The log is read before any copy is made, so the message has to come from building the scene
    // or from its first step.
    bool said = false;
    for (const std::string& line : e.t.log.lines()) {
        said = said || line.find("VelicinaMax") != std::string::npos;
    }
    EXPECT_TRUE(said);
    SceneObject& plane = e.copyOf("BomberMove");
    e.t.step();
    EXPECT_EQ(aircraft(plane).speed(), AircraftMove::kMaxSpeed);
    EXPECT_EQ(aircraft(plane).size(), AircraftMove::kMaxSize);
    EXPECT_TRUE(std::isfinite(plane.transform().position().x));
}

// A fighter flies straight until its first shot; from then on it jinks at every step. A bomber
// curves steadily one way between shots.
TEST(AircraftFlight, TurningByKind) {
    EnemyScene e([](GameState& s) {
        // Half a second is 25 steps. The 21 steps up to the end of the first loop stay below that,
        // and the 8 after it go past it. The low speed keeps both aircraft in the area throughout.
        s.VremePucanjaMin = 0.5f;
        s.VremePucanjaMax = 0.5f;
        s.BrzinaMin = s.BrzinaMax = 0.2f;
    });
    AircraftMove& fighter = aircraft(e.copyOf("FighterMove"));
    AircraftMove& bomber = aircraft(e.copyOf("BomberMove"));
    e.t.step();
    const float fighterStart = fighter.heading();
    float bomberLast = bomber.heading();
    float bomberTurn = 0;
    for (int i = 0; i < 20; ++i) {
        e.t.step();
        EXPECT_EQ(fighter.heading(), fighterStart) << "before the first shot, step " << i;
        const float turn = bomber.heading() - bomberLast;
        // The bomber turns by 0.08 to 0.16 degrees a step. The slack covers the rounding from
        // subtracting two headings.
        EXPECT_GE(std::fabs(turn), 0.08f - 1e-4f);
        EXPECT_LE(std::fabs(turn), 0.16f + 1e-4f);
        // The first pass has no earlier turn to compare with.
        if (bomberTurn != 0) {
            EXPECT_EQ(turn > 0, bomberTurn > 0) << "one way between shots";
        }
        bomberTurn = turn;
        bomberLast = bomber.heading();
    }
    e.t.step(8);
    EXPECT_GE(e.live(object_names::kEnemyMissileCopy), 1) << "the fighter fired at half a second";
    float last = fighter.heading();
    for (int i = 0; i < 10; ++i) {
        e.t.step();
        EXPECT_NE(fighter.heading(), last) << "jinks at every step after the first shot";
        last = fighter.heading();
    }
}

TEST(AircraftFlight, AttackAircraftDropsRingsOfSevenEvery3Point6Seconds) {
    EnemyScene e([](GameState& s) { s.BrzinaMin = s.BrzinaMax = 0.1f; });
    e.copyOf("AssaultMove");
    // Steps until a live flare copy exists. The limit of 400 makes a ring that does not come fail
    // the comparison instead of hanging the test. It returns 0 at once while an earlier ring is
    // still alive.
    auto stepsToRing = [&] {
        int steps = 0;
        while (e.live(object_names::kEnemyFlareCopy) == 0 && steps < 400) {
            e.t.step();
            ++steps;
        }
        return steps;
    };
    const int first = stepsToRing();
    EXPECT_NEAR(first, 180, 1) << "3.6 s of 0.02 s steps";
    // A multiset keeps duplicates, so an eighth flare on a heading already taken would show.
    // Headings 0 and 360 point the same way but are separate entries, which makes seven.
    std::multiset<float> headings;
    for (SceneObject* o : e.scene().objects()) {
        if (o->isLive() && o->name() == object_names::kEnemyFlareCopy) {
            headings.insert(o->get<Mamac>()->ugao);
        }
    }
    EXPECT_EQ(headings, (std::multiset<float>{0, 60, 120, 180, 240, 300, 360}));
    // The ring burns out after two seconds; the next falls 3.6 s after the first.
    e.t.step(101);
    EXPECT_EQ(e.live(object_names::kEnemyFlareCopy), 0);
    // The 101 steps already waited are added back: about 79 more should bring the next ring, 180
    // after the first.
    EXPECT_NEAR(101 + stepsToRing(), 180, 1);
}

TEST(AircraftFlight, TemplatesStandIdle) {
    EnemyScene e;
    // A template that flew would leave its place far up and to the left, and out there it could be
    // counted as a miss.
    e.t.step(200);
    for (const char* name : {"FighterMove", "BomberMove", "EWMove", "AssaultMove", "InvisibleMove", "EW"}) {
        const Vec3 at = e.find(name).transform().position();
        EXPECT_LT(at.x, -2500) << name;
        EXPECT_GT(at.y, 2500) << name;
    }
    EXPECT_EQ(e.state.Miss, 0);
}

} // namespace
} // namespace radarline
