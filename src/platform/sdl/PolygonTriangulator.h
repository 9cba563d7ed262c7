#pragma once

#include <SDL.h>

#include <array>
#include <span>
#include <vector>

namespace radarline {

// Splits a simple polygon, convex or not, of either winding, into triangles by ear clipping.
// Repeated and collinear points are tolerated. A polygon that crosses itself has no true ears; the
// remainder is then fanned so that something close to the intended shape is still drawn.
class PolygonTriangulator {
public:
    using Triangle = std::array<int, 3>;
    static std::vector<Triangle> triangulate(std::span<const SDL_FPoint> points);
};

} // namespace radarline
