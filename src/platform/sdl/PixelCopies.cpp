/*
 * Writes flat fills, text masks, stretched pictures and premultiplied pictures into a block of
 * 32-bit pixels. Each function first cuts its area down to the clip and the target, so the inner
 * loops run without testing bounds. Pixels that are fully opaque or change nothing are mostly
 * handled apart, which leaves the blending arithmetic to the rest.
 */
#include "platform/sdl/PixelCopies.h"

#include "platform/sdl/PixelBlend.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace radarline {

namespace {

using pixel_blend::over;

// Both factors are bytes, so the product is at most 65,025 and stays in the low half of the pair.
// 128 with 128 gives 16,384 / 255, rounded to 64.
std::uint32_t scale255(std::uint32_t a, std::uint32_t b) {
    return pixel_blend::divide255Pair(a * b);
}

// The whole pixels whose centres lie in [from, from + length), within [low, high).
void centresWithin(double from, double length, int low, int high, int& first, int& end) {
    // A span from 10.5 of length 2 holds the centres 10.5 and 11.5, so first is 10 and end is 12.
    // Because the range is half open, two pictures sharing an edge neither overlap nor leave a
    // gap. Clamping comes before the cast, as a double beyond the range of int must not be
    // converted.
    const double a = std::ceil(from - 0.5);
    const double b = std::ceil(from + length - 0.5);
    first = static_cast<int>(std::clamp<double>(a, low, high));
    end = static_cast<int>(std::clamp<double>(b, low, high));
}

} // namespace

void fillPixels(const PixelTarget& target, const PixelRect& clip, Color colour) {
    const PixelRect area = intersection(clip, target.bounds());
    const std::uint32_t value = pixel_blend::pack(colour.a, colour.r, colour.g, colour.b);
    for (int y = area.top; y < area.bottom; ++y) {
        std::fill_n(target.at(area.left, y), area.right - area.left, value);
    }
}

void blendMask(const PixelTarget& target, const PixelRect& clip, const CoverageMask& mask, int x, int y,
               Color colour) {
    const PixelRect area =
        intersection(intersection(clip, target.bounds()), PixelRect{x, y, x + mask.width, y + mask.height});
    // The size check keeps the row pointers below inside the coverage bytes.
    if (area.empty() || colour.a == 0 ||
        mask.coverage.size() < static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height)) {
        return;
    }
    for (int row = area.top; row < area.bottom; ++row) {
        // Skips what the clip cut off: for a mask at x 10 with the area starting at 14, reading
        // begins at the fifth byte of the row.
        const std::uint8_t* coverage =
            mask.coverage.data() + static_cast<std::size_t>(row - y) * mask.width + (area.left - x);
        std::uint32_t* out = target.at(area.left, row);
        for (int i = 0; i < area.right - area.left; ++i) {
            if (coverage[i] != 0) {
                // Scaling by 255 would return the coverage unchanged, so an opaque colour saves
                // the multiplication.
                const std::uint32_t a = colour.a == 255 ? coverage[i] : scale255(coverage[i], colour.a);
                out[i] = over(out[i], colour.r, colour.g, colour.b, a);
            }
        }
    }
}

void blendPicture(const PixelTarget& target, const PixelRect& clip, const Picture& picture, float left,
                  float top, float width, float height, Color tint) {
    // Written as !(width > 0) so that NaN is refused too, which width <= 0 would let through.
    if (picture.empty() || tint.a == 0 || !(width > 0) || !(height > 0) ||
        picture.rgba.size() < static_cast<std::size_t>(picture.width) * picture.height * 4) {
        return;
    }
    const PixelRect area = intersection(clip, target.bounds());
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    centresWithin(left, width, area.left, area.right, x0, x1);
    centresWithin(top, height, area.top, area.bottom, y0, y1);
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    // Every row takes the same columns of the picture: found once, not a division a pixel.
    std::vector<std::size_t> columns(static_cast<std::size_t>(std::max(0, x1 - x0)));
    for (int x = x0; x < x1; ++x) {
        // Samples at the pixel's centre: a picture 4 wide shown 8 wide from left 0 gives x 3 the
        // column 3.5 / 8 * 4 = 1.75, so 1. The clamp holds rounding at the edges within the
        // picture.
        columns[static_cast<std::size_t>(x - x0)] = static_cast<std::size_t>(
            std::clamp(static_cast<int>((x + 0.5 - left) / width * picture.width), 0, picture.width - 1));
    }
    for (int y = y0; y < y1; ++y) {
        const int sy =
            std::clamp(static_cast<int>((y + 0.5 - top) / height * picture.height), 0, picture.height - 1);
        const std::uint8_t* source = picture.rgba.data() + static_cast<std::size_t>(sy) * picture.width * 4;
        std::uint32_t* out = target.at(x0, y);
        for (const std::size_t column : columns) {
            const std::uint8_t* p = source + column * 4;
            std::uint32_t r = p[0];
            std::uint32_t g = p[1];
            std::uint32_t b = p[2];
            std::uint32_t a = p[3];
            if (tinted) {
                r = scale255(r, tint.r);
                g = scale255(g, tint.g);
                b = scale255(b, tint.b);
                a = scale255(a, tint.a);
            }
            // At alpha 255 the blend would give the source itself, and at 0 it would leave the
            // target as it is, so neither is calculated.
            if (a == 255) {
                *out = pixel_blend::pack(255, r, g, b);
            } else if (a != 0) {
                *out = over(*out, r, g, b, a);
            }
            ++out;
        }
    }
}

void showPremultiplied(const PixelTarget& target, const PixelRect& clip, const PixelTarget& source) {
    const PixelRect area = intersection(intersection(clip, target.bounds()), source.bounds());
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* in = source.at(area.left, y);
        std::uint32_t* out = target.at(area.left, y);
        for (int i = 0; i < area.right - area.left; ++i) {
            const std::uint32_t p = in[i];
            // Alpha is the top byte, so this comparison is true exactly for alpha 255. The test
            // below is on the whole pixel, not its alpha, because light added to a picture has
            // colour without coverage and must still show.
            if (p >= 0xff000000u) {
                out[i] = p;
            } else if (p != 0) {
                out[i] = pixel_blend::premultipliedOver(out[i], p);
            }
        }
    }
}

} // namespace radarline
