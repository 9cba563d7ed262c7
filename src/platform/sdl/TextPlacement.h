#pragma once

#include "engine/render/DrawList.h"

#include <SDL.h>

#include <optional>

namespace radarline {

// The text a DrawText asks the font for: its line height, and the width its lines are wrapped to
// (0: only at line breaks). Nothing for an item that draws no text (transparent, or too small).
struct TextRequest {
    int lineHeight = 0;
    int wrapWidth = 0;
};
std::optional<TextRequest> textRequest(const DrawText& item);

// Where the text rendered for `item`, `width` by `height` pixels, goes on a screen `screenHeight`
// pixels high, in SDL's space (y down), on whole pixels so that glyphs stay as sharp as they were
// rasterised.
SDL_FRect placeText(const DrawText& item, int width, int height, int screenHeight);

} // namespace radarline
