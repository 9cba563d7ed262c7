#pragma once

namespace radarline::heading {

// Headings are degrees counter-clockwise from +x; the trigonometry wants radians (x pi / 180).
inline float radians(float degrees) {
    return degrees * 3.14159265358979323846f / 180.0f;
}

// The bearing of enemy missiles and pulses: the single-argument arctangent turned into degrees.
inline constexpr float kDegreesPerRadian = 57.295776f;

} // namespace radarline::heading
