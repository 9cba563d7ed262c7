/*
 * Drives the homing and contact handlers of CoallisionBullet directly, without waiting for the
 * physics to report an overlap. A Homing loads a scene with one missile and one target, stops the
 * clock and steps once. A test then places or retags the target, calls the handler and reads the
 * heading in ugao and the running sum of turns in maxUgaoSkretanja. Both values carry over from
 * call to call, so the order of the calls in a test matters.
 */
#include "support/TestEngine.h"

#include "engine/physics/Collider.h"
#include "game/battle/CoallisionBullet.h"
#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"
#include "game/state/GameState.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

// A missile copy at the origin with heading 0, held still (time scale 0) so that each homing turn can
// be judged from a known place, and a target for it.
struct Homing {
    GameState state;
    testing::TestEngine t;
    CoallisionBullet* missile = nullptr;
    SceneObject* target = nullptr;

    // Both pointers are null until loadSceneNow runs the scene function, which fills them through
    // the captured this. A Homing must therefore stay where it was built.
    explicit Homing(const char* name = object_names::kInterceptorCopy, float turnsSoFar = 0) {
        t.engine.registerScene("homing", [this, name, turnsSoFar](Scene& scene) {
            SceneObject& m = scene.create(name);
            m.setTag(tag_names::kInterceptor);
            missile = &m.add<CoallisionBullet>(state);
            missile->maxUgaoSkretanja = turnsSoFar;
            target = &scene.create("aircraft");
            target->setTag(tag_names::kEnemy);
            target->add<Collider>(Collider::circle(5));
        });
        t.engine.loadSceneNow("homing");
        t.engine.clock().setTimeScale(0);
        t.step();
    }
    void targetAt(float x, float y) { target->transform().setPosition({x, y, 0}); }
    void stay() { missile->onTriggerStay(*target->get<Collider>()); }
};

TEST(InterceptorHoming, TurnsTowardsTheTargetAndOnATieToTheHigherHeading) {
    Homing h;
    h.targetAt(60, 0);
    h.stay();
    EXPECT_FLOAT_EQ(h.missile->ugao, 3) << "dead ahead, both candidates are equally near";
    EXPECT_FLOAT_EQ(h.missile->maxUgaoSkretanja, 3);
    // The target now lies at about -34 degrees, so two turns of 3 take the heading from 3 through
    // 0 to -3.
    h.targetAt(60, -40);
    h.stay();
    h.stay();
    EXPECT_FLOAT_EQ(h.missile->ugao, -3);
    EXPECT_FLOAT_EQ(h.missile->maxUgaoSkretanja, -3) << "turns either way cancel in the budget";
}

TEST(InterceptorHoming, AFasterMissileTurnsFaster) {
    Homing h;
    // Raising RocketUpdate to 1.5 lengthens a single turn from 3 to 4.5 degrees.
    h.state.RocketUpdate = 1.5f;
    h.targetAt(10, 60);
    h.stay();
    EXPECT_FLOAT_EQ(h.missile->ugao, 4.5f);
}

TEST(InterceptorHoming, TheBudgetIsTestedBeforeTheTurn) {
    struct Case {
        float before;
        float targetY;
        float after;
    };
    // A turn is refused once the sum is 120 or more either way, even a turn that would shrink it:
    // -120 stays. Below that a full turn is made, so 119.9 ends at 122.9.
    for (const Case& c : {Case{118, 50, 121}, Case{118, -50, 115}, Case{-118, -50, -121}, Case{121, 50, 121},
                          Case{-120, 50, -120}, Case{119.9f, 50, 122.9f}}) {
        Homing h(object_names::kInterceptorCopy, c.before);
        h.targetAt(50, c.targetY);
        h.stay();
        h.stay();
        // The second call obeys the same limit: 115 goes on to 112, while 121 stays.
        const float second = c.after + (std::fabs(c.after) < 120 ? (c.targetY > 0 ? 3.0f : -3.0f) : 0.0f);
        EXPECT_FLOAT_EQ(h.missile->maxUgaoSkretanja, second) << c.before << " towards y " << c.targetY;
    }
}

TEST(InterceptorHoming, TheTemplateAndOtherTargetsAreLeftAlone) {
    // Tag, place and target match the other fixtures; the object's name alone marks the template.
    Homing templ(object_names::kInterceptor);
    templ.targetAt(50, 50);
    templ.stay();
    EXPECT_EQ(templ.missile->ugao, 0);

    Homing h;
    h.targetAt(50, 50);
    h.target->setTag(tag_names::kEnemyFlare);
    h.stay();
    EXPECT_EQ(h.missile->ugao, 0) << "it homes on aircraft and enemy missiles only";
    h.target->setTag(tag_names::kEnemyMissile);
    h.stay();
    EXPECT_FLOAT_EQ(h.missile->ugao, 3);
}

TEST(InterceptorContacts, HittingAnAircraftAMissileOrAFlareRemovesIt) {
    for (const char* tag : {tag_names::kEnemy, tag_names::kEnemyFlare, tag_names::kEnemyMissile}) {
        Homing h;
        h.target->setTag(tag);
        h.missile->onCollisionEnter(*h.target->get<Collider>());
        EXPECT_TRUE(h.missile->owner().isDestroyed()) << tag;
        // A hit also moves the missile away, to x -1000, within the same call.
        EXPECT_EQ(h.missile->owner().transform().position().x, -1000) << tag;
    }
    Homing h;
    h.target->setTag(tag_names::kPlayerFlare);
    h.missile->onCollisionEnter(*h.target->get<Collider>());
    EXPECT_FALSE(h.missile->owner().isDestroyed());
}

} // namespace
} // namespace radarline
