#pragma once

#include <cmath>
#include <string>

namespace radarline {

// How messages name a float that a save refuses: "NaN", "infinity" or "-infinity".
inline std::string nonFiniteName(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-infinity" : "infinity";
}

} // namespace radarline
