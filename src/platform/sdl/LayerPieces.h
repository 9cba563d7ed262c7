#pragma once

#include "platform/sdl/TriangleMesh.h"

#include <SDL.h>

#include <cstdint>
#include <span>

namespace radarline {

// How a layer's texture is shown at the least cost to a software rasteriser, where every pixel taken
// from a texture costs about twice one filled with a plain colour. The picture is cut into square
// cells on the screen's grid: cells with nothing in them are left out, cells of one colour throughout
// (the inside of a scope's disc) are filled with that colour, and only the rest is copied from the
// texture. Each run of alike cells along a row is one quad. What the three meshes draw together is
// exactly what copying the whole texture would draw.
class LayerPieces {
public:
    static constexpr int kCell = 16;

    // `pixels` are the layer's texture inside `bounds` (screen pixels, rows from the top), as
    // premultiplied ARGB8888; the texture is `textureWidth` by `textureHeight` and its top-left pixel
    // lies at (`textureLeft`, `textureTop`) on the screen.
    void build(SDL_Rect bounds, std::span<const std::uint32_t> pixels, int textureWidth, int textureHeight,
               int textureLeft = 0, int textureTop = 0);
    void clear();

    // Cells to copy from the texture, with its premultiplied blend.
    const TriangleMesh& copied() const { return copied_; }
    // Cells of one fully opaque colour: drawn without blending.
    const TriangleMesh& opaque() const { return opaque_; }
    // Cells of one translucent colour, premultiplied: drawn with the texture's blend.
    const TriangleMesh& translucent() const { return translucent_; }

private:
    TriangleMesh copied_;
    TriangleMesh opaque_;
    TriangleMesh translucent_;
};

} // namespace radarline
