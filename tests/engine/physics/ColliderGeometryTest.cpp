/*
 * Checks how colliders, given in game units with an offset and a scale, become the circle or
 * polygon meant for Box2D. buildColliderGeometry applies the scale, divides by its last argument
 * and returns nothing for a shape that can't be used. Accepted polygons all pass through
 * expectSoundPolygon, whatever order their corners came in.
 */
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace radarline {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Positive when b points to the left of a, negative to the right, zero when they are parallel.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// A shape Box2D can use: convex, counter-clockwise, unit normals pointing out, centroid inside.
void expectSoundPolygon(const ColliderGeometry& g) {
    ASSERT_GE(g.count, 3);
    ASSERT_LE(g.count, ColliderGeometry::kMaxVertices);
    for (int i = 0; i < g.count; ++i) {
        // Indices wrap round, so the last edge is compared with the first.
        const auto at = [&g](int k) { return g.vertices[static_cast<std::size_t>(k % g.count)]; };
        const Vec2 edge = at(i + 1) - at(i);
        // A strict left turn at each corner rules out clockwise order and also leftover collinear
        // points.
        EXPECT_GT(cross(edge, at(i + 2) - at(i + 1)), 0) << "corner " << i << " turns left";
        const Vec2 n = g.normals[static_cast<std::size_t>(i)];
        EXPECT_NEAR(n.length(), 1.0f, 1e-5f);
        EXPECT_NEAR(n.x * edge.x + n.y * edge.y, 0.0f, 1e-5f);
        // Outward: the centroid lies behind every edge.
        const Vec2 toCentre = g.centre - at(i);
        EXPECT_LT(n.x * toCentre.x + n.y * toCentre.y, 0.0f);
    }
}

TEST(ColliderGeometry, CirclesScaleByTheLargerAxisAndMoveTheirOffset) {
    // The radius is 10 * max(2, 3) / 100 = 0.3, without the sign. The offset keeps it: 20 * 2 /
    // 100 = 0.4 and 30 * -3 / 100 = -0.9.
    const auto g = buildColliderGeometry(Collider::circle(10, {20, 30}), {2, -3}, 100);
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->isCircle);
    EXPECT_FLOAT_EQ(g->radius, 0.3f);
    EXPECT_FLOAT_EQ(g->centre.x, 0.4f);
    EXPECT_FLOAT_EQ(g->centre.y, -0.9f);
}

TEST(ColliderGeometry, BoxesBecomeScaledPolygonsAroundTheirOffset) {
    const auto g = buildColliderGeometry(Collider::box({40, 20}, {100, 0}), {-1, 2}, 100);
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->isCircle);
    ASSERT_EQ(g->count, 4);
    expectSoundPolygon(*g);
    EXPECT_FLOAT_EQ(g->centre.x, -1.0f);
    EXPECT_NEAR(g->centre.y, 0.0f, 1e-6f);
    // The box size is the full width and height: 40 / 100 around x = -1 reaches -1.2, and 20 * 2 /
    // 100 around 0 reaches 0.2.
    float minX = 10;
    float maxY = -10;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, g->vertices[static_cast<std::size_t>(i)].x);
        maxY = std::max(maxY, g->vertices[static_cast<std::size_t>(i)].y);
    }
    EXPECT_FLOAT_EQ(minX, -1.2f);
    EXPECT_FLOAT_EQ(maxY, 0.2f);
}

TEST(ColliderGeometry, PolygonsComeOutConvexAndCounterClockwiseWhateverTheyWereGiven) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        Vec2 scale;
        int corners;
    };
    // Corners are counted after clean-up. Nine points with one inside leave eight and pass, while
    // the nine true corners in the next test are refused, so the limit applies to what is left. A
    // mirrored scale reverses the winding, which has to be undone.
    const Case cases[] = {
        {"counter-clockwise square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {1, 1}, 4},
        {"clockwise square", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {1, 1}, 4},
        {"mirrored by the scale", {{0, 0}, {10, 0}, {0, 10}}, {-1, 1}, 3},
        {"repeated and collinear points dropped", {{0, 0}, {0, 0}, {5, 0}, {10, 0}, {10, 10}}, {1, 1}, 3},
        {"a point inside dropped", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}}, {1, 1}, 4},
        {"nine points, one inside",
         {{0, 0}, {4, -2}, {8, 0}, {10, 4}, {8, 8}, {4, 10}, {0, 8}, {-2, 4}, {4, 4}},
         {1, 1},
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto g = buildColliderGeometry(Collider::polygon(c.points), c.scale, 1);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->count, c.corners);
        expectSoundPolygon(*g);
    }
}

TEST(ColliderGeometry, ShapesBox2dWouldRejectAreNone) {
    struct Case {
        const char* name;
        Collider collider;
        Vec2 scale;
    };
    // Lengths are judged after scaling: a radius of 0.2 / 100 = 0.002 is too small though it is
    // positive. The NaN cases matter because ordered comparisons with NaN are false, so a plain
    // "too small" test would let them through.
    const Case cases[] = {
        {"zero scale circle", Collider::circle(10), {0, 0}},
        {"zero radius", Collider::circle(0), {1, 1}},
        {"negative radius", Collider::circle(-5), {1, 1}},
        {"circle smaller than the weld distance", Collider::circle(0.2f), {1, 1}},
        {"box flattened by the scale", Collider::box({10, 10}), {1, 0}},
        {"box of zero width", Collider::box({0, 10}), {1, 1}},
        {"polygon on a line", Collider::polygon({{0, 0}, {5, 5}, {10, 10}}), {1, 1}},
        {"two points", Collider::polygon({{0, 0}, {5, 5}}), {1, 1}},
        {"no points", Collider::polygon({}), {1, 1}},
        {"corners closer than the weld distance", Collider::polygon({{0, 0}, {0.2f, 0}, {0, 0.2f}}), {1, 1}},
        {"sliver too thin to have area", Collider::polygon({{0, 0}, {10, 0}, {5, 0.0001f}}), {1, 1}},
        {"nine corners",
         Collider::polygon(
             {{10, 0}, {8, 6}, {3, 9.5f}, {-3, 9.5f}, {-8, 6}, {-10, 0}, {-8, -6}, {0, -10}, {8, -6}}),
         {1, 1}},
        {"scale not a number", Collider::box({10, 10}), {kNaN, 1}},
        {"corner not a number", Collider::polygon({{0, 0}, {10, 0}, {kNaN, 10}}), {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(buildColliderGeometry(c.collider, c.scale, 100));
    }
}

} // namespace
} // namespace radarline
