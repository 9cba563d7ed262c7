#pragma once

#include <cstdint>

namespace radarline {

// The one colour conversion the game's video uses both ways: Rec. 601 with studio range (Y' 16-235,
// Cb and Cr 16-240), which is what a Theora stream with an unspecified colour space means to players.
// The intro tool writes with it and the decoder reads with it, so a clip reads back as it was drawn.
struct YCbCr {
    std::uint8_t y = 16;
    std::uint8_t cb = 128;
    std::uint8_t cr = 128;
};

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

YCbCr toYCbCr(Rgb rgb);
Rgb toRgb(YCbCr ycbcr);

} // namespace radarline
