/*
 * Checks PolygonTriangulator by geometry instead of by a fixed list of triangles, so any valid way
 * of cutting a shape passes. The shapes go through expectCovers in both windings, which compares
 * the summed triangle areas with the outline's own area. Shapes without area must give an empty
 * result, and a self-crossing one must only end with some triangles.
 */
#include "platform/sdl/PolygonTriangulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace radarline {
namespace {

// Half the cross product, signed by the turning direction: (0,0), (10,0), (10,10) gives +50, and
// swapping the last two points gives -50.
double area(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
}

// Shoelace sum over the edges, with the modulo closing the outline from the last point to the
// first. The 10x10 square sums to 200 and yields 100; fabs drops the winding.
double polygonArea(const std::vector<SDL_FPoint>& points) {
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SDL_FPoint a = points[i], b = points[(i + 1) % points.size()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::fabs(sum / 2);
}

// A triangulation covers the polygon exactly when its triangles all turn the same way and their
// areas add up to the polygon's.
void expectCovers(const std::vector<SDL_FPoint>& points, const char* name) {
    const auto triangles = PolygonTriangulator::triangulate(points);
    double total = 0;
    int positive = 0, negative = 0;
    for (const auto& t : triangles) {
        for (int index : t) {
            // Checked before the indices are used below. A failed ASSERT leaves only this helper,
            // so the calling test goes on to its next shape.
            ASSERT_GE(index, 0) << name;
            ASSERT_LT(index, static_cast<int>(points.size())) << name;
        }
        const double a = area(points[static_cast<std::size_t>(t[0])], points[static_cast<std::size_t>(t[1])],
                              points[static_cast<std::size_t>(t[2])]);
        total += std::fabs(a);
        // Triangles of practically no area, as collinear points can give, count for neither
        // direction.
        positive += a > 1e-9 ? 1 : 0;
        negative += a < -1e-9 ? 1 : 0;
    }
    EXPECT_TRUE(positive == 0 || negative == 0) << name << ": triangles overlap";
    // The tolerance grows with the shape, about 0.1 for an area of 100; the small constant keeps
    // it above zero.
    EXPECT_NEAR(total, polygonArea(points), 1e-3 * polygonArea(points) + 1e-6) << name;
}

std::vector<SDL_FPoint> reversed(std::vector<SDL_FPoint> points) {
    std::reverse(points.begin(), points.end());
    return points;
}

TEST(PolygonTriangulator, CoversConvexAndConcaveShapesOfEitherWinding) {
    const std::vector<SDL_FPoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<SDL_FPoint> ell{{0, 0}, {10, 0}, {10, 3}, {3, 3}, {3, 10}, {0, 10}};
    std::vector<SDL_FPoint> star;
    for (int i = 0; i < 10; ++i) {
        const double angle = i * std::numbers::pi / 5;
        // Alternating radii give five tips and five inward corners.
        const float r = i % 2 == 0 ? 10.0f : 4.0f;
        star.push_back({r * static_cast<float>(std::cos(angle)), r * static_cast<float>(std::sin(angle))});
    }
    // A ring piece, as a radar sector with an inner radius is drawn: outer arc out, inner arc back.
    std::vector<SDL_FPoint> ringPiece;
    for (int i = 0; i <= 20; ++i) {
        const double a = i * std::numbers::pi / 20;
        ringPiece.push_back({100 * static_cast<float>(std::cos(a)), 100 * static_cast<float>(std::sin(a))});
    }
    // Walks the inner arc backwards so the outline of 42 points does not cross itself.
    for (int i = 20; i >= 0; --i) {
        const double a = i * std::numbers::pi / 20;
        ringPiece.push_back({60 * static_cast<float>(std::cos(a)), 60 * static_cast<float>(std::sin(a))});
    }
    // (5,0) lies in the middle of a straight edge. (5,5) is an inward corner that also lies on the
    // line from (0,0) to (10,10), so a cut along that line would touch it.
    const std::vector<SDL_FPoint> withCollinear{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}};

    for (const auto& [name, shape] :
         std::vector<std::pair<const char*, std::vector<SDL_FPoint>>>{{"square", square},
                                                                      {"L", ell},
                                                                      {"star", star},
                                                                      {"ring piece", ringPiece},
                                                                      {"collinear", withCollinear}}) {
        expectCovers(shape, name);
        expectCovers(reversed(shape), name);
    }
}

TEST(PolygonTriangulator, DegenerateInputGivesNoTriangles) {
    EXPECT_TRUE(PolygonTriangulator::triangulate({}).empty());
    const std::vector<SDL_FPoint> two{{0, 0}, {1, 1}};
    EXPECT_TRUE(PolygonTriangulator::triangulate(two).empty());
    const std::vector<SDL_FPoint> repeated{{1, 1}, {1, 1}, {1, 1}, {1, 1}};
    EXPECT_TRUE(PolygonTriangulator::triangulate(repeated).empty());
    const std::vector<SDL_FPoint> line{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    EXPECT_TRUE(PolygonTriangulator::triangulate(line).empty());
}

TEST(PolygonTriangulator, SelfCrossingPolygonStillEnds) {
    // The edges (0,0)-(10,10) and (10,0)-(0,10) cross at (5,5). The signed area of this outline
    // cancels to 0, so expectCovers has nothing to compare with here.
    const std::vector<SDL_FPoint> bowTie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    const auto triangles = PolygonTriangulator::triangulate(bowTie);
    EXPECT_FALSE(triangles.empty());
}

} // namespace
} // namespace radarline
