#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace radarline {

// The embedded font's measure of a text, without a font library: what a layout needs to know whether a
// text fits its box. Widths come from the font's advances, so they are never short of what the window
// draws (its kerning only narrows a line).
struct TextMeasure {
    // The width in pixels of one line of UTF-8 text drawn `lineHeight` pixels high.
    static float lineWidth(std::string_view text, float lineHeight, bool bold);
    // The lines a text is drawn in: broken at line breaks, and when `wrapWidth` > 0 also at spaces (or
    // inside a word longer than a line) so that each fits that many pixels, as the window's font
    // renderer breaks them.
    static std::vector<std::string> lines(std::string_view text, float lineHeight, bool bold,
                                          float wrapWidth);
    // Where a text item is drawn on the screen: its lines' extent, aligned in its box.
    static Rect drawnRect(const DrawText& item);
};

} // namespace radarline
