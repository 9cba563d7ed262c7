#pragma once

#include <cstdint>
#include <span>

namespace radarline::font_advances {

// How far the embedded font moves on after a character, as ten-thousandths of its line height, plain
// and in the bold it is drawn with. Made from the font by tools/font/make_font_advances.cpp.
struct Advance {
    char32_t code;
    std::uint16_t plain;
    std::uint16_t bold;
};

// In order of code point.
extern const std::span<const Advance> kAdvances;
// What a line's width adds to its advances (the last glyph's ink), in the same units.
extern const int kPlainExtra;
extern const int kBoldExtra;

} // namespace radarline::font_advances
