/*
 * Converts one colour at a time, either way, with integer weighted sums scaled by 65536; adding
 * kHalf before the shift rounds them to the nearest integer.
 */
#include "platform/video/YCbCr.h"

#include <algorithm>

namespace radarline {

namespace {

// Fixed point with 16 fraction bits: exact integers, the same on every machine and in the browser.
constexpr int kHalf = 1 << 15;

// Needed for video bytes beyond the studio range: y = 255 with neutral chroma comes to 278 in
// toRgb().
std::uint8_t clampByte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

YCbCr toYCbCr(Rgb rgb) {
    const int r = rgb.r;
    const int g = rgb.g;
    const int b = rgb.b;
    // White gives 56284 * 255 + 32768 = 14385188, which shifts down to 219; adding 16 makes 235.
    const int y = (16829 * r + 33039 * g + 6416 * b + kHalf) >> 16;
    const int cb = (-9714 * r - 19071 * g + 28784 * b + kHalf) >> 16;
    const int cr = (28784 * r - 24103 * g - 4681 * b + kHalf) >> 16;
    return {clampByte(y + 16), clampByte(cb + 128), clampByte(cr + 128)};
}

Rgb toRgb(YCbCr ycbcr) {
    const int y = 76309 * (ycbcr.y - 16);
    const int cb = ycbcr.cb - 128;
    const int cr = ycbcr.cr - 128;
    const int r = (y + 104597 * cr + kHalf) >> 16;
    const int g = (y - 25675 * cb - 53279 * cr + kHalf) >> 16;
    const int b = (y + 132201 * cb + kHalf) >> 16;
    return {clampByte(r), clampByte(g), clampByte(b)};
}

} // namespace radarline
