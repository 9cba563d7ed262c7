#pragma once

#include "engine/math/Vec.h"

#include <array>
#include <optional>

namespace radarline {

class Collider;

// A collider's shape as the physics engine takes it: in physics units, in the body's frame, already
// scaled by the object's world scale. Either a circle or a convex, counter-clockwise polygon.
struct ColliderGeometry {
    // The physics engine's limit on polygon corners.
    static constexpr int kMaxVertices = 8;
    // Points closer than this (in physics units) are one point, as the physics engine itself welds
    // them; a circle smaller than this is no shape.
    static constexpr float kWeldDistance = 0.0025f;
    // A polygon of less area is a line or a point to the physics engine, which it refuses.
    static constexpr float kMinArea = 1.1920929e-7f;

    bool isCircle = false;
    // The circle's centre, or the polygon's centroid.
    Vec2 centre{};
    float radius = 0;
    std::array<Vec2, kMaxVertices> vertices{};
    // Outward unit normal of the edge from vertices[i] to vertices[i + 1].
    std::array<Vec2, kMaxVertices> normals{};
    int count = 0;
};

// The collider's shape under a world scale, divided by `unitsPerMetre`; empty when the result is no
// shape the physics engine accepts (zero scale, points on one line, a polygon too small to weld apart,
// more corners than it takes, values that are not finite). A negative scale mirrors the shape.
std::optional<ColliderGeometry> buildColliderGeometry(const Collider& collider, Vec2 worldScale,
                                                      float unitsPerMetre);

} // namespace radarline
