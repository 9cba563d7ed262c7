#pragma once

#include "engine/render/Color.h"

#include <algorithm>

namespace radarline {

// The colour `t` of the way from `from` to `to`, alpha included; t is clamped to 0..1.
inline Color mixColor(Color from, Color to, float t) {
    const float k = std::clamp(t, 0.0f, 1.0f);
    auto channel = [k](std::uint8_t a, std::uint8_t b) {
        const float value = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * k;
        return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace radarline
