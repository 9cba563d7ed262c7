#pragma once

#include "engine/math/Vec.h"

#include <cmath>

namespace radarline {

// A 2D affine map: p -> (a*x + c*y + tx, b*x + d*y + ty). Used to take an object's local points to
// screen pixels in one step, instead of walking its parents for every point.
struct Affine2 {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Maps a direction: the linear part only.
    Vec2 applyLinear(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // How much lengths grow on average (square root of the area factor): radii, text and widths that
    // should follow the zoom use it.
    float meanScale() const { return std::sqrt(std::fabs(a * d - b * c)); }

    // `first`, then `second`.
    static Affine2 compose(const Affine2& first, const Affine2& second) {
        const Vec2 origin = second.apply({first.tx, first.ty});
        const Vec2 x = second.applyLinear({first.a, first.b});
        const Vec2 y = second.applyLinear({first.c, first.d});
        return {x.x, x.y, y.x, y.y, origin.x, origin.y};
    }
    // The map that sends the origin and the unit axes where given.
    static Affine2 fromBasis(Vec2 origin, Vec2 xAxis, Vec2 yAxis) {
        return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
    }
};

} // namespace radarline
