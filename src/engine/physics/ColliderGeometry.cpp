/*
 * Turns a collider's shape into scaled geometry in metres, or nothing when it cannot be used.
 * Circles need only a radius and a centre. Boxes and polygons share one path: their corners are
 * scaled, near repeats are welded, a convex hull is wound counter-clockwise, and normals, area and
 * centroid are taken from it.
 */
#include "engine/physics/ColliderGeometry.h"

#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace radarline {

namespace {

bool isFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// The z of the 3D cross product: positive when b lies counter-clockwise of a, zero when they are
// parallel.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float distanceSquared(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

std::optional<ColliderGeometry> circleGeometry(const Collider& collider, Vec2 scale, float unitsPerMetre) {
    ColliderGeometry geometry;
    geometry.isCircle = true;
    // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 at scale
    // (2, -3) and one unit per metre gives 1.5. The centre below keeps the signs, so mirroring
    // moves it across.
    geometry.radius = collider.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)) / unitsPerMetre;
    geometry.centre = {collider.offset.x * scale.x / unitsPerMetre,
                       collider.offset.y * scale.y / unitsPerMetre};
    if (!std::isfinite(geometry.radius) || !isFinite(geometry.centre) ||
        geometry.radius < ColliderGeometry::kWeldDistance) {
        return std::nullopt;
    }
    return geometry;
}

// The corners a box or polygon collider asks for, in its object's local units.
std::vector<Vec2> localCorners(const Collider& collider) {
    if (collider.shape == ColliderShape::Polygon) {
        return collider.points;
    }
    const Vec2 half = collider.size * 0.5f;
    const Vec2 o = collider.offset;
    return {{o.x - half.x, o.y - half.y},
            {o.x + half.x, o.y - half.y},
            {o.x + half.x, o.y + half.y},
            {o.x - half.x, o.y + half.y}};
}

// Counter-clockwise convex hull without collinear points (monotone chain): whatever order or winding
// the points came in, and whatever a mirroring scale did to it.
std::vector<Vec2> convexHull(std::vector<Vec2> points) {
    // The chains need points from left to right, with ties in x ordered by y.
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) {
        return points;
    }
    std::vector<Vec2> hull(points.size() * 2);
    std::size_t k = 0;
    for (const Vec2 p : points) {
        // Drops the last corner while it makes a right turn or lies straight between its
        // neighbours, so only left turns remain.
        while (k >= 2 && cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0) {
            --k;
        }
        hull[k++] = p;
    }
    // The upper chain may not pop the rightmost point, where the lower chain ended.
    const std::size_t lowerSize = k + 1;
    for (std::size_t i = points.size() - 1; i-- > 0;) {
        const Vec2 p = points[i];
        while (k >= lowerSize && cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0) {
            --k;
        }
        hull[k++] = p;
    }
    // The last point repeats the first.
    hull.resize(k - 1);
    return hull;
}

std::optional<ColliderGeometry> polygonGeometry(const Collider& collider, Vec2 scale, float unitsPerMetre) {
    constexpr float weldSquared = ColliderGeometry::kWeldDistance * ColliderGeometry::kWeldDistance;
    std::vector<Vec2> welded;
    for (const Vec2 local : localCorners(collider)) {
        const Vec2 p{local.x * scale.x / unitsPerMetre, local.y * scale.y / unitsPerMetre};
        if (!isFinite(p)) {
            return std::nullopt;
        }
        // The first of several close corners is kept. Welding comes before the corner count is
        // checked, so repeats do not use up the limit.
        const bool repeats = std::any_of(welded.begin(), welded.end(),
                                         [p](Vec2 q) { return distanceSquared(p, q) < weldSquared; });
        if (!repeats) {
            welded.push_back(p);
        }
    }
    const std::vector<Vec2> hull = convexHull(std::move(welded));
    // Fewer than three corners means the points coincide or lie on a line. The upper limit applies
    // to the hull, so points inside it do not count.
    if (hull.size() < 3 || hull.size() > static_cast<std::size_t>(ColliderGeometry::kMaxVertices)) {
        return std::nullopt;
    }

    ColliderGeometry geometry;
    geometry.count = static_cast<int>(hull.size());
    // Area and centroid from triangles fanned out of the first corner, relative to it for precision.
    const Vec2 origin = hull[0];
    float area = 0;
    Vec2 weighted{};
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Vec2 next = hull[(i + 1) % hull.size()];
        const Vec2 edge = next - hull[i];
        const float length = edge.length();
        geometry.vertices[i] = hull[i];
        // On a counter-clockwise outline the edge turned clockwise points outward: a bottom edge
        // (2, 0) gives (0, -1). Welding has kept corners apart, so the length is not zero.
        geometry.normals[i] = {edge.y / length, -edge.x / length};

        const Vec2 e1 = hull[i] - origin;
        const Vec2 e2 = next - origin;
        // The first and last turns add nothing, as one side is zero there. A 2 by 1 box cornered
        // at the origin gives two triangles of area 1 and a weighted sum of (2, 1), so its centre
        // is (1, 0.5).
        const float triangle = 0.5f * cross(e1, e2);
        area += triangle;
        weighted = weighted + (e1 + e2) * (triangle / 3.0f);
    }
    // Written as a negated test so that a NaN area is refused too, before the division below.
    if (!(area > ColliderGeometry::kMinArea)) {
        return std::nullopt;
    }
    geometry.centre = origin + weighted * (1.0f / area);
    return geometry;
}

} // namespace

std::optional<ColliderGeometry> buildColliderGeometry(const Collider& collider, Vec2 worldScale,
                                                      float unitsPerMetre) {
    if (!isFinite(worldScale) || !(unitsPerMetre > 0) || !std::isfinite(unitsPerMetre)) {
        return std::nullopt;
    }
    if (collider.shape == ColliderShape::Circle) {
        return circleGeometry(collider, worldScale, unitsPerMetre);
    }
    return polygonGeometry(collider, worldScale, unitsPerMetre);
}

} // namespace radarline
