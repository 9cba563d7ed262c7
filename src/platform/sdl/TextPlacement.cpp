/*
 * Works out what size of text to ask the font for, and where the rendered picture then goes. Boxes
 * come in y-up coordinates with their corners in either order, so both functions sort them first;
 * only the final rectangle is in SDL's y-down space.
 */
#include "platform/sdl/TextPlacement.h"

#include "platform/sdl/FontCache.h"

#include <algorithm>
#include <cmath>

namespace radarline {

std::optional<TextRequest> textRequest(const DrawText& item) {
    if (item.color.a == 0) {
        return std::nullopt;
    }
    const int lineHeight = static_cast<int>(std::lround(item.size));
    if (lineHeight < FontCache::kMinLineHeight) {
        return std::nullopt;
    }
    const float left = std::min(item.min.x, item.max.x);
    const float right = std::max(item.min.x, item.max.x);
    // A box too narrow for a single pixel, or not a number, leaves the lines as they are.
    const float boxWidth = right - left;
    // The upper limit keeps the conversion within an int. The fraction is dropped, so lines never
    // get more room than the box has: 120.7 wraps at 120.
    const int wrapWidth = item.wrap && boxWidth >= 1 && boxWidth < 1e6f ? static_cast<int>(boxWidth) : 0;
    return TextRequest{lineHeight, wrapWidth};
}

SDL_FRect placeText(const DrawText& item, int width, int height, int screenHeight) {
    const float left = std::min(item.min.x, item.max.x);
    const float right = std::max(item.min.x, item.max.x);
    const float bottom = std::min(item.min.y, item.max.y);
    const float top = std::max(item.min.y, item.max.y);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    float x = left;
    if (item.hAlign == HAlign::Centre) {
        x = (left + right - w) / 2;
    } else if (item.hAlign == HAlign::Right) {
        x = right - w;
    }
    // In y-up terms: where the text's top edge goes.
    float textTop = top;
    if (item.vAlign == VAlign::Middle) {
        // With the box from 60 to 100 and text 20 high, the top edge is at 90, so the text spans
        // 70 to 90 around the middle, 80. Text taller than the box sticks out equally at both
        // ends.
        textTop = (top + bottom + h) / 2;
    } else if (item.vAlign == VAlign::Bottom) {
        textTop = bottom + h;
    }
    // Flips to y down: a top edge at 90 on a screen 600 high lands on row 510.
    return SDL_FRect{std::round(x), std::round(static_cast<float>(screenHeight) - textTop), w, h};
}

} // namespace radarline
