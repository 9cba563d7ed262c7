#pragma once

#include "engine/render/DrawList.h"
#include "platform/sdl/PixelTarget.h"

#include <cstdint>
#include <span>

namespace radarline {

// A picture of coverage only, one byte a pixel, rows from the top: a rendered text.
struct CoverageMask {
    std::span<const std::uint8_t> coverage;
    int width = 0;
    int height = 0;
};

// The flat copies of the game's rasteriser; each draws nothing outside `clip` or the target.

// Sets every pixel to `colour`.
void fillPixels(const PixelTarget& target, const PixelRect& clip, Color colour);

// `colour` through `mask` (its top-left pixel at screen x, y), blended over.
void blendMask(const PixelTarget& target, const PixelRect& clip, const CoverageMask& mask, int x, int y,
               Color colour);

// `picture` stretched over the screen rectangle from (left, top), `width` by `height` pixels, each
// pixel taking the picture's nearest one, tinted and blended over as SDL copies a texture.
void blendPicture(const PixelTarget& target, const PixelRect& clip, const Picture& picture, float left,
                  float top, float width, float height, Color tint);

// A premultiplied picture (`source`, in screen pixels) shown over the target.
void showPremultiplied(const PixelTarget& target, const PixelRect& clip, const PixelTarget& source);

} // namespace radarline
