#pragma once

#include <cstdint>

// The blends SDL and OpenGL give the game's draw modes, on one 0xAARRGGBB pixel, in whole numbers.
// Two channels are worked at once in one 32-bit word (red with blue, alpha with green): each product
// stays under 65,536.
namespace radarline::pixel_blend {

// x / 255 rounded, for both 16-bit halves of `pair` at once (each at most 255 * 255).
inline std::uint32_t divide255Pair(std::uint32_t pair) {
    pair += 0x00800080u;
    return ((pair + ((pair >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

inline std::uint32_t pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Source over: colour = source * a + colour * (1 - a), coverage = a + coverage * (1 - a). On the
// screen (coverage 255) this is the usual blend; in a layer's picture it builds premultiplied colour.
inline std::uint32_t over(std::uint32_t dst, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                          std::uint32_t a) {
    const std::uint32_t keep = 255 - a;
    const std::uint32_t rb = divide255Pair(((r << 16) | b) * a + (dst & 0x00ff00ffu) * keep);
    const std::uint32_t ag = divide255Pair(((255u << 16) | g) * a + ((dst >> 8) & 0x00ff00ffu) * keep);
    return (ag << 8) | rb;
}

// Source added: colour = colour + source * a, saturating; coverage is left as it is.
inline std::uint32_t add(std::uint32_t dst, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                         std::uint32_t a) {
    const std::uint32_t rb = divide255Pair(((r << 16) | b) * a);
    const std::uint32_t gg = divide255Pair(g * a);
    std::uint32_t outR = ((dst >> 16) & 0xffu) + (rb >> 16);
    std::uint32_t outG = ((dst >> 8) & 0xffu) + gg;
    std::uint32_t outB = (dst & 0xffu) + (rb & 0xffu);
    outR = outR > 255 ? 255 : outR;
    outG = outG > 255 ? 255 : outG;
    outB = outB > 255 ? 255 : outB;
    return (dst & 0xff000000u) | (outR << 16) | (outG << 8) | outB;
}

// Both halves of `pair` (each at most 510) held to 255.
inline std::uint32_t saturatePair(std::uint32_t pair) {
    const std::uint32_t high = pair & 0x01000100u;
    return (pair | (high - (high >> 8))) & 0x00ff00ffu;
}

// A premultiplied pixel shown over: colour = picture + colour * (1 - picture's coverage). What was
// added to a picture brings colour without coverage, so a sum can pass 255 and is held there.
inline std::uint32_t premultipliedOver(std::uint32_t dst, std::uint32_t picture) {
    const std::uint32_t keep = 255 - (picture >> 24);
    const std::uint32_t rb =
        saturatePair((picture & 0x00ff00ffu) + divide255Pair((dst & 0x00ff00ffu) * keep));
    const std::uint32_t ag =
        saturatePair(((picture >> 8) & 0x00ff00ffu) + divide255Pair(((dst >> 8) & 0x00ff00ffu) * keep));
    return (ag << 8) | rb;
}

} // namespace radarline::pixel_blend
