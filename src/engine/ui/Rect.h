#pragma once

#include "engine/math/Vec.h"

namespace radarline {

// An axis-aligned rectangle, y up. Widgets use it in reference units while laying out and in screen pixels
// once scaled.
struct Rect {
    Vec2 min;
    Vec2 max;

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return {width(), height()}; }
    Vec2 centre() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    // Edges count as inside, so a touch on a widget's border still hits it.
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect scaled(float factor) const { return {min * factor, max * factor}; }
    // The point at (u, v) of the rectangle, each from 0 (min edge) to 1 (max edge).
    Vec2 at(Vec2 normalised) const {
        return {min.x + width() * normalised.x, min.y + height() * normalised.y};
    }
    // Shrunk by `inset` on every side; never turned inside out.
    Rect inset(float amount) const {
        const float ix = width() > 2 * amount ? amount : width() * 0.5f;
        const float iy = height() > 2 * amount ? amount : height() * 0.5f;
        return {{min.x + ix, min.y + iy}, {max.x - ix, max.y - iy}};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace radarline
