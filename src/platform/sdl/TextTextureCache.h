#pragma once

#include "engine/render/DrawList.h"
#include "platform/sdl/FontCache.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <span>
#include <string>
#include <tuple>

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
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // The texture for `text` at `lineHeight`; null texture when the text is empty or cannot be rendered.
    // With a `wrapWidth` above 0, lines are also broken at spaces to keep within that many pixels;
    // otherwise only at line breaks.
    Texture get(const std::string& text, int lineHeight, bool bold, HAlign align, int wrapWidth = 0);

    std::size_t size() const { return entries_.size(); }
    bool fontAvailable() const { return fonts_.available(); }

    static constexpr std::size_t kMaxEntries = 512;
    static constexpr std::size_t kMaxPixels = 8u << 20;

private:
    struct Key {
        std::string text;
        int lineHeight;
        bool bold;
        HAlign align;
        int wrapWidth;
        // Spelled out: the browser build's libc++ has no <=> for std::string to default one from.
        friend bool operator<(const Key& a, const Key& b) {
            return std::tie(a.text, a.lineHeight, a.bold, a.align, a.wrapWidth) <
                   std::tie(b.text, b.lineHeight, b.bold, b.align, b.wrapWidth);
        }
        friend bool operator==(const Key& a, const Key& b) {
            return std::tie(a.text, a.lineHeight, a.bold, a.align, a.wrapWidth) ==
                   std::tie(b.text, b.lineHeight, b.bold, b.align, b.wrapWidth);
        }
    };
    struct Entry {
        Texture texture;
        std::list<Key>::iterator recent;
    };
    Texture render(const Key& key);
    void evictUntilFits(std::size_t incomingPixels);

    SDL_Renderer& renderer_;
    FontCache fonts_;
    std::map<Key, Entry> entries_;
    // Most recent first.
    std::list<Key> recency_;
    std::size_t pixels_ = 0;
};

} // namespace radarline
