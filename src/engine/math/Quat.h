#pragma once

#include "engine/math/Vec.h"

namespace radarline {

// A unit quaternion for object rotation. Euler angles are in degrees and follow the usual game-engine
// convention: applied about z, then x, then y, so a flat 2D object's heading is just its z angle.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quat identity() { return {}; }
    static Quat axisAngle(Vec3 axis, float degrees);
    static Quat euler(Vec3 degrees);
    static Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }

    // Angles in [0, 360) for each axis.
    Vec3 eulerAngles() const;
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;
    Vec3 rotate(Vec3 v) const;

    friend Quat operator*(Quat a, Quat b);
    friend bool operator==(Quat a, Quat b) = default;
};

} // namespace radarline
