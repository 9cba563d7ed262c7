#pragma once

#include "engine/render/DrawList.h"
#include "platform/sdl/FontCache.h"

#include <string>
#include <tuple>

struct SDL_Surface;

namespace radarline {

// A text as the font renders it: one picture for each distinct key.
struct TextKey {
    std::string text;
    int lineHeight = 0;
    bool bold = false;
    HAlign align = HAlign::Left;
    // Lines are also broken at spaces to keep within this many pixels when above 0.
    int wrapWidth = 0;

    // The same key for texts that render alike: one line looks the same however it is aligned.
    static TextKey of(const std::string& text, int lineHeight, bool bold, HAlign align, int wrapWidth);

    // Spelled out: the browser build's libc++ has no <=> for std::string to default one from.
    friend bool operator<(const TextKey& a, const TextKey& b) {
        return std::tie(a.text, a.lineHeight, a.bold, a.align, a.wrapWidth) <
               std::tie(b.text, b.lineHeight, b.bold, b.align, b.wrapWidth);
    }
    friend bool operator==(const TextKey& a, const TextKey& b) {
        return std::tie(a.text, a.lineHeight, a.bold, a.align, a.wrapWidth) ==
               std::tie(b.text, b.lineHeight, b.bold, b.align, b.wrapWidth);
    }
};

// The text in white on transparent, 32-bit ARGB; the caller frees it. Null when the font is missing or
// the text cannot be rendered.
SDL_Surface* renderTextSurface(FontCache& fonts, const TextKey& key);

} // namespace radarline
