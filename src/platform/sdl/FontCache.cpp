#include "platform/sdl/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace radarline {

namespace {
// Fonts hold FreeType faces and glyph caches; a few dozen sizes cover any screen.
constexpr std::size_t kMaxFonts = 32;
constexpr int kReferencePoints = 100;
} // namespace

FontCache::FontCache(std::span<const unsigned char> fontData) : fontData_(fontData) {
    // TTF_Init counts its callers, so every cache may start and stop it on its own.
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_ || fontData_.empty()) {
        return;
    }
    TTF_Font* reference = open(kReferencePoints);
    if (reference == nullptr) {
        return;
    }
    heightPerPoint_ = static_cast<double>(TTF_FontHeight(reference)) / kReferencePoints;
    TTF_CloseFont(reference);
    available_ = heightPerPoint_ > 0;
}

FontCache::~FontCache() {
    for (auto& [key, entry] : fonts_) {
        TTF_CloseFont(entry.font);
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
}

TTF_Font* FontCache::open(int pointSize) const {
    SDL_RWops* source = SDL_RWFromConstMem(fontData_.data(), static_cast<int>(fontData_.size()));
    if (source == nullptr) {
        return nullptr;
    }
    return TTF_OpenFontRW(source, 1, pointSize);
}

TTF_Font* FontCache::font(int lineHeight, bool bold) {
    if (!available_) {
        return nullptr;
    }
    lineHeight = std::clamp(lineHeight, kMinLineHeight, kMaxLineHeight);
    const auto key = std::make_pair(lineHeight, bold);
    ++useCounter_;
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUse = useCounter_;
        return it->second.font;
    }
    if (fonts_.size() >= kMaxFonts) {
        auto oldest = std::min_element(fonts_.begin(), fonts_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    const int points = std::max(1, static_cast<int>(std::lround(lineHeight / heightPerPoint_)));
    TTF_Font* font = open(points);
    if (font != nullptr && bold) {
        // The embedded face has no bold cut; SDL_ttf emboldens the outlines instead.
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // A font that failed to open is remembered too, so a bad size is not retried every frame.
    fonts_[key] = Entry{font, useCounter_};
    return font;
}

} // namespace radarline
