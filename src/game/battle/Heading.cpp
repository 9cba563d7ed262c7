/*
 * Converts headings to directions and slopes to angles; a heading of 90 gives y = 1 but x only
 * near zero.
 */
#include "game/battle/Heading.h"

#include <cmath>

namespace radarline {

Vec2 headingVector(float degrees) {
    const double radians = static_cast<double>(degreesToRadians(degrees));
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

float arctangentDegrees(float quotient) {
    return static_cast<float>(std::atan(static_cast<double>(quotient))) * 57.295776f;
}

} // namespace radarline
