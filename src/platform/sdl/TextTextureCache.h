#pragma once

#include "engine/render/DrawList.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/RecentTexts.h"

#include <SDL.h>

#include <cstddef>
#include <span>
#include <string>

namespace radarline {

// Rendered strings as textures, so that a head-up display that shows the same text frame after frame
// costs one copy per label, not a glyph rasterisation. Textures are white and tinted when drawn: a label
// fading out does not fill the cache with one texture per alpha step. The least recently used textures
// go once the cache holds too many or too many pixels.
class TextTextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    TextTextureCache(SDL_Renderer& renderer, std::span<const unsigned char> fontData);
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // The texture for `text` at `lineHeight`; null texture when the text is empty or cannot be rendered.
    // With a `wrapWidth` above 0, lines are also broken at spaces to keep within that many pixels;
    // otherwise only at line breaks.
    Texture get(const std::string& text, int lineHeight, bool bold, HAlign align, int wrapWidth = 0);

    std::size_t size() const { return entries_.size(); }
    bool fontAvailable() const { return fonts_.available(); }

    static constexpr std::size_t kMaxEntries = RecentTexts<Texture>::kMaxEntries;
    static constexpr std::size_t kMaxPixels = RecentTexts<Texture>::kMaxPixels;

private:
    Texture render(const TextKey& key);

    SDL_Renderer& renderer_;
    FontCache fonts_;
    // Declared after the fonts: its textures go first.
    RecentTexts<Texture> entries_;
};

} // namespace radarline
