#pragma once

#include "engine/render/DrawList.h"
#include "platform/sdl/TriangleMesh.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace radarline {

// Turns a draw list's shape items into feathered triangles (ShapeTessellator) on a screen
// `screenHeight` pixels high, in SDL's space (y down), for every renderer alike.
class ItemTriangles {
public:
    // Adds the item's triangles to `mesh` and says how they blend; nothing, and no triangles, for what
    // is not a shape (text, a picture, a layer's marks).
    std::optional<Blend> add(const DrawItem& item, float screenHeight, TriangleMesh& mesh);

private:
    // Kept between items: a frame's polygons and fans would otherwise allocate each time.
    std::vector<SDL_FPoint> points_;
    std::vector<SDL_Color> colours_;
};

} // namespace radarline
