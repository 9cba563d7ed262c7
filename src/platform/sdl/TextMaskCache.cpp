/*
 * Turns strings into 8-bit coverage masks and keeps them by key. get() normalises the request into
 * a TextKey, looks it up, and calls render() only on a miss. A failure at any step of rendering
 * yields an empty mask, which is stored like any other.
 */
#include "platform/sdl/TextMaskCache.h"

#include "platform/sdl/TextSurface.h"

#include <SDL.h>

namespace radarline {

TextMaskCache::Mask TextMaskCache::render(const TextKey& key) {
    SDL_Surface* rendered = renderTextSurface(fonts_, key);
    if (rendered == nullptr) {
        return {};
    }
    // Whatever the font library chose, the coverage is read from one known layout.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) {
        return {};
    }
    Mask mask;
    if (SDL_LockSurface(surface) == 0) {
        mask.width = surface->w;
        mask.height = surface->h;
        mask.coverage.resize(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
        for (int y = 0; y < mask.height; ++y) {
            // Rows are found by the pitch in bytes, since a surface may pad its rows; the mask
            // itself is packed, width entries a row.
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * surface->pitch);
            for (int x = 0; x < mask.width; ++x) {
                // The text is rendered in white, so its shape is all in the alpha, the top byte of
                // ARGB8888: 0x80ffffff gives a coverage of 128.
                mask.coverage[static_cast<std::size_t>(y) * mask.width + x] =
                    static_cast<std::uint8_t>(row[x] >> 24);
            }
        }
        SDL_UnlockSurface(surface);
    }
    SDL_FreeSurface(surface);
    return mask;
}

CoverageMask TextMaskCache::get(const std::string& text, int lineHeight, bool bold, HAlign align,
                                int wrapWidth) {
    if (text.empty()) {
        return {};
    }
    TextKey key = TextKey::of(text, lineHeight, bold, align, wrapWidth);
    const Mask* mask = masks_.find(key);
    if (mask == nullptr) {
        Mask made = render(key);
        // Counted before `made` is moved from, as the order in which arguments are evaluated is
        // not fixed. A failed render counts as 0 pixels.
        const std::size_t pixels = made.coverage.size();
        // Failures are kept as well, so a string that cannot be rendered is not retried every frame.
        mask = &masks_.add(std::move(key), std::move(made), pixels);
    }
    return CoverageMask{mask->coverage, mask->width, mask->height};
}

} // namespace radarline
