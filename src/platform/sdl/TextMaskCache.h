#pragma once

#include "engine/render/DrawList.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/PixelCopies.h"
#include "platform/sdl/RecentTexts.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace radarline {

// Rendered strings as coverage masks for the game's own rasteriser, kept as TextTextureCache keeps
// textures: one a text whatever its colour, the least recently used going first.
class TextMaskCache {
public:
    explicit TextMaskCache(std::span<const unsigned char> fontData) : fonts_(fontData) {}

    // The mask for `text`; empty (0 by 0) when the text is empty or cannot be rendered. It stays valid
    // until the next call.
    CoverageMask get(const std::string& text, int lineHeight, bool bold, HAlign align, int wrapWidth = 0);

    bool fontAvailable() const { return fonts_.available(); }
    std::size_t size() const { return masks_.size(); }

private:
    struct Mask {
        std::vector<std::uint8_t> coverage;
        int width = 0;
        int height = 0;
    };
    Mask render(const TextKey& key);

    FontCache fonts_;
    RecentTexts<Mask> masks_;
};

} // namespace radarline
