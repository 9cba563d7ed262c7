/*
 * Checks how an object's place, turn and size in the world follow from its own local values and
 * those of its parents. World values are kept between changes, so one test reads them, changes
 * something higher up and reads again. The others move an object from parent to parent without
 * shifting it in the world, and turn and move it along its own or the world's axes.
 */
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <vector>

namespace radarline {
namespace {

// Compares the bare numbers, so an angle of 359.9 is not near 0: expected angles have to be
// written in the 0 to 360 range that eulerAngles gives, as 315 for -45.
void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(TransformTest, DetachAndAttachKeepTheWorldPlacement) {
    testing::TestEngine t;
    SceneObject& parent = t.scene().create("Parent");
    parent.transform().setPosition({100, 50, 0});
    parent.transform().setEulerAngles({0, 0, 90});
    parent.transform().setLocalScale({2, 2, 1});
    SceneObject& child = t.scene().create("Child", &parent);
    child.transform().setLocalPosition({10, 0, 0});
    // The local (10, 0, 0) is scaled by 2 to (20, 0, 0), turned by 90 degrees to (0, 20, 0) and
    // moved by the parent's (100, 50, 0).
    expectNear(child.transform().position(), {100, 70, 0});

    child.transform().setParent(nullptr);
    expectNear(child.transform().position(), {100, 70, 0});
    expectNear(child.transform().eulerAngles(), {0, 0, 90});
    expectNear(child.transform().localScale(), {2, 2, 1});

    SceneObject& other = t.scene().create("Other");
    other.transform().setPosition({-5, -5, 0});
    child.transform().setParent(&other.transform());
    expectNear(child.transform().position(), {100, 70, 0});
    // Other is neither turned nor scaled, so the local place is the plain difference: 100 - (-5) =
    // 105 and 70 - (-5) = 75.
    expectNear(child.transform().localPosition(), {105, 75, 0});
    EXPECT_EQ(parent.transform().children().size(), 0u);
}

// World values are kept between changes: after each change anywhere above, an object reads what a
// fresh copy of the same hierarchy, which has kept nothing yet, works out.
TEST(TransformTest, KeptWorldPlacementFollowsEveryChangeAbove) {
    testing::TestEngine t;
    Scene& scene = t.scene();
    SceneObject& top = scene.create("Top");
    SceneObject& middle = scene.create("Middle", &top);
    SceneObject& leaf = scene.create("Leaf", &middle);
    SceneObject& other = scene.create("Other");
    top.transform().setPosition({100, 50, 0});
    top.transform().setEulerAngles({0, 0, 30});
    middle.transform().setLocalPosition({10, 5, 0});
    middle.transform().setLocalScale({2, 1.5f, 1});
    leaf.transform().setLocalPosition({3, -4, 0});
    leaf.transform().setLocalEulerAngles({0, 0, 15});

    // Each call also reads the leaf's world values and so has them kept before the next change;
    // without that, a value kept too long would not show.
    auto expectAsFresh = [&](const char* after) {
        SCOPED_TRACE(after);
        // The same chain of local values, built anew.
        SceneObject* fresh = nullptr;
        std::vector<const Transform*> chain;
        for (const Transform* at = &leaf.transform(); at != nullptr; at = at->parent()) {
            // Walked from the leaf up but put in at the front, so the top comes first: a parent
            // must exist before its child is made.
            chain.insert(chain.begin(), at);
        }
        for (const Transform* source : chain) {
            fresh = &scene.create("Fresh", fresh);
            fresh->transform().setLocalPosition(source->localPosition());
            fresh->transform().setLocalRotation(source->localRotation());
            fresh->transform().setLocalScale(source->localScale());
        }
        const Transform& kept = leaf.transform();
        const Transform& made = fresh->transform();
        // Near, not equal: a local rotation set again is normalised again, which can move its last bit.
        // A value kept past a change is off by the whole change.
        expectNear(kept.position(), made.position());
        const Quat a = kept.rotation();
        const Quat b = made.rotation();
        expectNear({a.x, a.y, a.z}, {b.x, b.y, b.z}, 1e-5f);
        EXPECT_NEAR(a.w, b.w, 1e-5f);
        expectNear(kept.eulerAngles(), made.eulerAngles());
        expectNear(kept.lossyScale(), made.lossyScale(), 1e-5f);
        expectNear(kept.right(), made.right(), 1e-5f);
    };
    expectAsFresh("set up");
    top.transform().translate({7, -2, 0}, Space::World);
    expectAsFresh("the top moved");
    top.transform().rotate({0, 0, 1}, 40);
    expectAsFresh("the top turned");
    middle.transform().setLocalScale({0.5f, 3, 1});
    expectAsFresh("the middle grew");
    middle.transform().setLocalEulerAngles({0, 0, -70});
    expectAsFresh("the middle turned");
    leaf.transform().setLocalPosition({-6, 1, 0});
    expectAsFresh("the leaf moved");
    leaf.transform().setRotation(Quat::euler(0, 0, 200));
    expectAsFresh("the leaf turned");
    middle.transform().setParent(&other.transform());
    other.transform().setPosition({-30, 20, 0});
    expectAsFresh("the middle moved to another parent, which moved");
    // With no parent left the chain is the leaf alone, and its world values must equal its local
    // ones.
    leaf.transform().setParent(nullptr, false);
    expectAsFresh("the leaf stands alone");
}

TEST(TransformTest, EulerAnglesRoundTripAndHeadingMovesAlongItsDirection) {
    testing::TestEngine t;
    SceneObject& o = t.scene().create("Mover");
    o.transform().setEulerAngles({0, 0, 30});
    expectNear(o.transform().eulerAngles(), {0, 0, 30});
    o.transform().setEulerAngles({0, 0, -45});
    expectNear(o.transform().eulerAngles(), {0, 0, 315});
    o.transform().setEulerAngles({10, 20, 30});
    expectNear(o.transform().eulerAngles(), {10, 20, 30});

    o.transform().setEulerAngles({0, 0, 60});
    // Without a space given, the move goes along the object's own axes: 2 at 60 degrees is (2 cos
    // 60, 2 sin 60) = (1, 1.732). The world move after it just adds 1 to y.
    o.transform().translate({2, 0, 0});
    expectNear(o.transform().position(), {1, 1.7320508f, 0});
    o.transform().translate({0, 1, 0}, Space::World);
    expectNear(o.transform().position(), {1, 2.7320508f, 0});
}

TEST(TransformTest, WorldAxisTurnsCompose) {
    testing::TestEngine t;
    SceneObject& ball = t.scene().create("Ball");
    ball.transform().rotate({0, 1, 0}, 2, Space::World);
    ball.transform().rotate({0, 1, 0}, 2, Space::World);
    expectNear(ball.transform().eulerAngles(), {0, 4, 0});
    // The turn goes about the world's x axis though the ball is already turned about y, and -2 is
    // read back as about 358.
    ball.transform().rotate({1, 0, 0}, -2, Space::World);
    const Vec3 e = ball.transform().eulerAngles();
    EXPECT_NEAR(e.x, 358, 0.1);
}

} // namespace
} // namespace radarline
