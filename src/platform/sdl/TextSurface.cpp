/*
 * Reduces a text request to a key and renders that key in white. TextKey::of() drops differences
 * that cannot show, and renderTextSurface() uses the same test, a wrap width or a newline, to
 * choose between the wrapped and the single-line call.
 */
#include "platform/sdl/TextSurface.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace radarline {

TextKey TextKey::of(const std::string& text, int lineHeight, bool bold, HAlign align, int wrapWidth) {
    TextKey key{text, lineHeight, bold, align, std::max(wrapWidth, 0)};
    if (key.wrapWidth == 0 && text.find('\n') == std::string::npos) {
        key.align = HAlign::Left;
    }
    return key;
}

SDL_Surface* renderTextSurface(FontCache& fonts, const TextKey& key) {
    TTF_Font* font = fonts.font(key.lineHeight, key.bold);
    if (font == nullptr) {
        return nullptr;
    }
    const SDL_Color white{255, 255, 255, 255};
    if (key.wrapWidth > 0 || key.text.find('\n') != std::string::npos) {
        // The alignment is a setting that stays on the font, so it is set before each wrapped
        // render.
        TTF_SetFontWrappedAlign(font, key.align == HAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                      : key.align == HAlign::Centre ? TTF_WRAPPED_ALIGN_CENTER
                                                                    : TTF_WRAPPED_ALIGN_RIGHT);
        // A wrap length of zero breaks lines only at the newlines.
        return TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white,
                                              static_cast<Uint32>(std::max(key.wrapWidth, 0)));
    }
    return TTF_RenderUTF8_Blended(font, key.text.c_str(), white);
}

} // namespace radarline
