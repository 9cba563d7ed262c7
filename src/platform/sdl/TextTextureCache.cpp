#include "platform/sdl/TextTextureCache.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace radarline {

TextTextureCache::TextTextureCache(SDL_Renderer& renderer, std::span<const unsigned char> fontData)
    : renderer_(renderer), fonts_(fontData) {}

TextTextureCache::~TextTextureCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.texture.texture != nullptr) {
            SDL_DestroyTexture(entry.texture.texture);
        }
    }
}

TextTextureCache::Texture TextTextureCache::render(const Key& key) {
    TTF_Font* font = fonts_.font(key.lineHeight, key.bold);
    if (font == nullptr) {
        return {};
    }
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (key.wrapWidth > 0 || key.text.find('\n') != std::string::npos) {
        TTF_SetFontWrappedAlign(font, key.align == HAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                      : key.align == HAlign::Centre ? TTF_WRAPPED_ALIGN_CENTER
                                                                    : TTF_WRAPPED_ALIGN_RIGHT);
        // A wrap length of zero breaks lines only at the newlines.
        surface = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white,
                                                 static_cast<Uint32>(std::max(key.wrapWidth, 0)));
    } else {
        surface = TTF_RenderUTF8_Blended(font, key.text.c_str(), white);
    }
    if (surface == nullptr) {
        return {};
    }
    Texture result;
    result.texture = SDL_CreateTextureFromSurface(&renderer_, surface);
    if (result.texture != nullptr) {
        SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
        result.width = surface->w;
        result.height = surface->h;
    }
    SDL_FreeSurface(surface);
    return result;
}

void TextTextureCache::evictUntilFits(std::size_t incomingPixels) {
    while (!recency_.empty() && (entries_.size() >= kMaxEntries || pixels_ + incomingPixels > kMaxPixels)) {
        auto it = entries_.find(recency_.back());
        Texture& texture = it->second.texture;
        if (texture.texture != nullptr) {
            // SDL flushes queued draws that still use the texture before it goes.
            SDL_DestroyTexture(texture.texture);
        }
        pixels_ -= static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height);
        entries_.erase(it);
        recency_.pop_back();
    }
}

TextTextureCache::Texture TextTextureCache::get(const std::string& text, int lineHeight, bool bold,
                                                HAlign align, int wrapWidth) {
    if (text.empty()) {
        return {};
    }
    Key key{text, lineHeight, bold, align, std::max(wrapWidth, 0)};
    if (key.wrapWidth == 0 && text.find('\n') == std::string::npos) {
        key.align = HAlign::Left; // one line looks the same however it is aligned inside its texture
    }
    if (auto it = entries_.find(key); it != entries_.end()) {
        recency_.splice(recency_.begin(), recency_, it->second.recent);
        return it->second.texture;
    }
    const Texture texture = render(key);
    const std::size_t pixels =
        static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height);
    evictUntilFits(pixels);
    // Failures are kept as well, so a string that cannot be rendered is not retried every frame.
    recency_.push_front(key);
    entries_.emplace(std::move(key), Entry{texture, recency_.begin()});
    pixels_ += pixels;
    return texture;
}

} // namespace radarline
