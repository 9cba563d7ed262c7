#pragma once

#include "engine/render/FrameDamage.h"
#include "platform/sdl/DrawSegments.h"
#include "platform/sdl/ItemTriangles.h"
#include "platform/sdl/PixelTarget.h"
#include "platform/sdl/RasterLayers.h"
#include "platform/sdl/TextMaskCache.h"
#include "platform/sdl/TriangleMesh.h"
#include "platform/sdl/WindowRenderer.h"

#include <functional>
#include <span>
#include <vector>

struct SDL_Surface;

namespace radarline {

// Draws a frame's draw list with the game's own rasteriser straight into a 32-bit surface: the
// window's own image where there is no GPU (a virtual display, where OpenGL would be Mesa's software
// rasteriser and its compiler, at many times the CPU and memory), or an off-screen picture. Shapes are
// ShapeTessellator's feathered triangles, as on every other renderer; text comes from the embedded
// font as coverage masks; layers are kept as premultiplied pictures (RasterLayers).
//
// The surface keeps what was drawn into it, so with redrawChangesOnly() each frame draws only the
// rectangles that changed (FrameDamage); a new surface (the window resized) is drawn whole.
class RasterRenderer : public WindowRenderer {
public:
    // Asked each frame for the surface to draw into; it may hand back another after a resize.
    using SurfaceSource = std::function<SDL_Surface*()>;

    explicit RasterRenderer(SurfaceSource surface);
    // For tests and tools that bring their own font.
    RasterRenderer(SurfaceSource surface, std::span<const unsigned char> fontData);

    // Whether the pixels of `surface` are the 32-bit 0x..RRGGBB this renderer writes.
    static bool canDrawInto(const SDL_Surface* surface);

    void draw(const DrawList& list, int screenWidth, int screenHeight) override;
    bool textAvailable() const override { return text_.fontAvailable(); }
    void redrawChangesOnly() override;
    bool redrawsChangesOnly() const override { return changesOnly_; }
    // The surface is this renderer's own memory, so nothing needs marking to tell it kept the frame.
    void markFrame() override {}
    void forgetShown() override { damage_.forget(); }
    const std::vector<PixelRect>& lastDamage() const override { return lastDamage_; }
    std::span<const PixelRect> lastBounds() const override { return bounds_; }

    const RasterLayers& layers() const { return layers_; }

private:
    struct PlannedLayer {
        RasterLayers::Step step = RasterLayers::Step::Direct;
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    void measure(const DrawList& list);
    void planLayers(std::span<const DrawItem> items);
    void drawPass(const DrawList& list, const PixelRect& clip);
    // Clears the pass's rectangle, if that is still to be done, but for `drawn`.
    void settleClear(const PixelRect& drawn = {});
    void drawItems(std::span<const DrawItem> items, DrawDepth depth, const PixelTarget& target,
                   const PixelRect& clip);
    void drawLayer(const DrawSegment& segment, std::span<const DrawItem> items, const PixelRect& clip,
                   bool outside);
    void drawItem(const DrawItem& item, const PixelTarget& target, const PixelRect& clip);
    void drawText(const DrawText& text, const PixelTarget& target, const PixelRect& clip);
    bool outsidePass(const DrawSegment& segment, const PixelRect& clip) const;

    SurfaceSource surface_;
    TextMaskCache text_;
    TriangleMesh mesh_;
    ItemTriangles triangles_;
    RasterLayers layers_;
    std::vector<PlannedLayer> plannedLayers_;
    std::size_t nextPlanned_ = 0;
    // Past the first pass a layer's picture is drawn already.
    bool laterPass_ = false;
    // While nothing but the clear colour is under what the pass draws next.
    bool onlyClearBelow_ = false;
    Color clearColour_;
    // The pass's rectangle is yet to be cleared, but for what was drawn over the clear already.
    bool clearPending_ = false;
    PixelRect passClip_;
    PixelTarget screen_;
    int screenHeight_ = 0;

    bool changesOnly_ = false;
    const SDL_Surface* lastSurface_ = nullptr;
    const void* lastPixels_ = nullptr;
    FrameDamage damage_;
    std::vector<PixelRect> bounds_;
    std::vector<PixelRect> lastDamage_;
};

} // namespace radarline
