#pragma once

#include "engine/render/FrameDamage.h"

#include <cstddef>
#include <cstdint>

namespace radarline {

// Pixels drawn by the game's own rasteriser: 32 bits each, 0xAARRGGBB, rows from the top. The block
// may be a part of the screen (a cached layer's picture), placed by the screen position of its first
// pixel; everything drawn into it is in screen pixels.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Pixels from one row's start to the next.
    int stride = 0;

    PixelRect bounds() const { return {left, top, left + width, top + height}; }
    // The pixel at screen (x, y), which must lie inside bounds().
    std::uint32_t* at(int x, int y) const {
        return pixels + static_cast<std::ptrdiff_t>(y - top) * stride + (x - left);
    }
};

// What lies inside both rectangles.
inline PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    PixelRect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    return r.empty() ? PixelRect{} : r;
}

} // namespace radarline
