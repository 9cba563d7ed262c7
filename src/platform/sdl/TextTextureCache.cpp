#include "platform/sdl/TextTextureCache.h"

namespace radarline {

TextTextureCache::TextTextureCache(SDL_Renderer& renderer, std::span<const unsigned char> fontData)
    : renderer_(renderer), fonts_(fontData), entries_([](Texture& texture) {
          if (texture.texture != nullptr) {
              // SDL flushes queued draws that still use the texture before it goes.
              SDL_DestroyTexture(texture.texture);
          }
      }) {}

TextTextureCache::Texture TextTextureCache::render(const TextKey& key) {
    SDL_Surface* surface = renderTextSurface(fonts_, key);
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

TextTextureCache::Texture TextTextureCache::get(const std::string& text, int lineHeight, bool bold,
                                                HAlign align, int wrapWidth) {
    if (text.empty()) {
        return {};
    }
    TextKey key = TextKey::of(text, lineHeight, bold, align, wrapWidth);
    if (const Texture* kept = entries_.find(key)) {
        return *kept;
    }
    const Texture texture = render(key);
    // Failures are kept as well, so a string that cannot be rendered is not retried every frame.
    return entries_.add(std::move(key), texture,
                        static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height));
}

} // namespace radarline
