#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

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
    expectNear(child.transform().position(), {100, 70, 0});

    child.transform().setParent(nullptr);
    expectNear(child.transform().position(), {100, 70, 0});
    expectNear(child.transform().eulerAngles(), {0, 0, 90});
    expectNear(child.transform().localScale(), {2, 2, 1});

    SceneObject& other = t.scene().create("Other");
    other.transform().setPosition({-5, -5, 0});
    child.transform().setParent(&other.transform());
    expectNear(child.transform().position(), {100, 70, 0});
    expectNear(child.transform().localPosition(), {105, 75, 0});
    EXPECT_EQ(parent.transform().children().size(), 0u);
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
    ball.transform().rotate({1, 0, 0}, -2, Space::World);
    const Vec3 e = ball.transform().eulerAngles();
    EXPECT_NEAR(e.x, 358, 0.1);
}

} // namespace
} // namespace radarline
