/*
 * An 8-bit RGBA colour, opaque white unless set.
 */
#pragma once

#include <cstdint>

namespace radarline {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // Scales the present alpha instead of replacing it, rounded to nearest: 200 at 0.5 becomes
    // 100, not 128.
    Color withAlpha(float alpha) const {
        const float clamped = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
        return {r, g, b, static_cast<std::uint8_t>(static_cast<float>(a) * clamped + 0.5f)};
    }
    friend bool operator==(Color, Color) = default;
};

} // namespace radarline
