#pragma once

#include "engine/math/Vec.h"

namespace radarline {

// Headings are degrees counter-clockwise from +x; a heading h moves a body along (cos h, sin h). The
// turn into radians and the cosine are done as the flight rules were tuned: in 32-bit floats, each
// cosine rounded once from double, so the same floats come out on every platform.
inline float degreesToRadians(float degrees) {
    return degrees * 3.14159274f / 180.0f;
}

Vec2 headingVector(float degrees);

// The arctangent of a quotient in degrees (57.295776 a radian, in single precision), rounded once
// from double like the cosines.
float arctangentDegrees(float quotient);

} // namespace radarline
