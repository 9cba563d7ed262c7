#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>

namespace radarline {

namespace {

float wrapDegrees(float degrees) {
    // fmod is exact and gives back anything already under a turn, so only larger angles need it.
    float wrapped = degrees > -360.0f && degrees < 360.0f ? degrees : std::fmod(degrees, 360.0f);
    if (wrapped < 0) {
        wrapped += 360.0f;
    }
    // fmod of a tiny negative number can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Flat objects turn about z alone: their x and y angles come from zeros, which asin and atan2 give back
// as they are (sign included), so those need no call.
float asinOf(float s) {
    return s == 0 ? s : std::asin(s);
}

float atan2Of(float y, float x) {
    return y == 0 && x > 0 ? y : std::atan2(y, x);
}

} // namespace

Quat Quat::axisAngle(Vec3 axis, float degrees) {
    const float len = axis.length();
    if (len == 0) {
        return identity();
    }
    const float half = degrees * kDegToRad * 0.5f;
    // Euler turns are made of three of these, mostly two of them by nothing: sin and cos of a zero are
    // known exactly (the sine keeps the zero's sign).
    const bool none = half == 0;
    const float s = (none ? half : std::sin(half)) / len;
    return {axis.x * s, axis.y * s, axis.z * s, none ? 1.0f : std::cos(half)};
}

Quat Quat::euler(Vec3 degrees) {
    // z first, then x, then y (in world axes): q = qy * qx * qz.
    return axisAngle({0, 1, 0}, degrees.y) * axisAngle({1, 0, 0}, degrees.x) *
           axisAngle({0, 0, 1}, degrees.z);
}

Vec3 Quat::eulerAngles() const {
    // Inverse of euler() for the y * x * z order.
    const float sinX = 2.0f * (w * x - y * z);
    float ax = 0;
    float ay = 0;
    float az = 0;
    if (std::abs(sinX) >= 0.99999f) {
        // Gimbal lock: fold z into y.
        ax = std::copysign(90.0f, sinX);
        ay = atan2Of(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
        az = 0;
    } else {
        ax = asinOf(std::clamp(sinX, -1.0f, 1.0f)) * kRadToDeg;
        ay = atan2Of(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
        az = atan2Of(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
    }
    return {wrapDegrees(ax), wrapDegrees(ay), wrapDegrees(az)};
}

Quat Quat::normalized() const {
    const float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len == 0) {
        return identity();
    }
    return {x / len, y / len, z / len, w / len};
}

Vec3 Quat::rotate(Vec3 v) const {
    const Vec3 u{x, y, z};
    const Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

} // namespace radarline
