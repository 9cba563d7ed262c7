#pragma once

#include "engine/render/DrawList.h"

namespace radarline {

// Where a picture drawn for one screen stands on another: scaled by one factor on both axes (so
// nothing is stretched) and centred, with bars on the sides the shapes differ on.
struct DrawFit {
    float scale = 1;
    Vec2 offset;

    static DrawFit of(float fromWidth, float fromHeight, float toWidth, float toHeight);
    Vec2 apply(Vec2 point) const { return point * scale + offset; }
};

// Appends `from`'s items to `to` as drawn through `fit`: every point moved, every width, radius and
// text size scaled.
void appendFitted(const DrawList& from, const DrawFit& fit, DrawList& to);

} // namespace radarline
