#pragma once

#include "engine/render/FrameDamage.h"
#include "platform/sdl/DrawSegments.h"
#include "platform/sdl/ItemTriangles.h"
#include "platform/sdl/LayerCache.h"
#include "platform/sdl/TextTextureCache.h"
#include "platform/sdl/TriangleMesh.h"
#include "platform/sdl/WindowRenderer.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <span>

namespace radarline {

// Draws a frame's draw list with an SDL_Renderer: a window's, or a software one over a surface for
// screenshots. Shapes become feathered triangles (one SDL_RenderGeometry call per run of items with
// the same blending), text comes from the embedded font through a texture cache.
//
// The SDL_Renderer is borrowed and must outlive this object, which owns textures made with it.
class SdlRenderer : public WindowRenderer {
public:
    explicit SdlRenderer(SDL_Renderer& renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    // For tests and tools that bring their own font.
    SdlRenderer(SDL_Renderer& renderer, std::span<const unsigned char> fontData);

    void draw(const DrawList& list, int screenWidth, int screenHeight) override;

    bool textAvailable() const override { return text_.fontAvailable(); }

    // Keeps the draw list's layers in textures where the renderer can (see LayerCache); without this,
    // or where it cannot, everything is drawn straight to the screen each frame. Returns whether the
    // cache is in use.
    bool cacheLayers();
    // Nothing until cacheLayers() has been called.
    const LayerCache* layerCache() const { return layers_.get(); }

    // Draws again only the parts of the screen that changed since the last frame (see FrameDamage),
    // where the display is found to keep the last frame in the buffer drawn next: a battle changes a
    // sixth of its pixels a frame. Each frame marks a corner pixel (markFrame) and the next one reads it
    // back; when the mark is not there, the frame is drawn whole, and after a run of such frames the
    // renderer stops looking and draws every frame whole.
    void redrawChangesOnly() override;
    bool redrawsChangesOnly() const override { return changesOnly_; }
    // Called after a frame is drawn (and captured) and before it is presented.
    void markFrame() override;
    // What the screen holds is unknown (its textures or buffers were reset): the next frame is drawn
    // whole.
    void forgetShown() override { damage_.forget(); }
    // The parts the last frame drew again: the whole screen when it was drawn whole.
    const std::vector<PixelRect>& lastDamage() const override { return lastDamage_; }
    // The pixels each of the last frame's items can touch, one an item, while drawing by changes.
    std::span<const PixelRect> lastBounds() const override { return bounds_; }

private:
    // What the cache does with each of the frame's layers, asked once a frame whatever the passes.
    void planLayers(std::span<const DrawItem> items);
    void measure(const DrawList& list);
    bool holdsLastFrame();
    void drawPass(const DrawList& list, const PixelRect* clip);
    // Back to drawing on the screen within this pass's rectangle.
    void restoreTarget();
    std::optional<SDL_FRect> textTarget(const DrawText& item, TextTextureCache::Texture& texture);

    void drawItems(std::span<const DrawItem> items, int screenHeight, DrawDepth depth);
    void drawItem(const DrawItem& item, int screenHeight);
    void drawLayer(std::uint64_t key, std::span<const DrawItem> items, int screenHeight, bool outside);
    bool outsidePass(const DrawSegment& segment) const;
    void setBlend(SDL_BlendMode mode);
    void flush();
    // Placed on the screen being drawn, as textTarget places it.
    void drawText(const DrawText& text);
    void drawImage(const DrawImage& image, int screenHeight);
    void dropUnusedPictures();

    // Pictures kept as textures while they are drawn; each entry holds its picture so that its
    // address is not reused by another while it is cached.
    struct PictureTexture {
        std::shared_ptr<const Picture> picture;
        SDL_Texture* texture = nullptr;
        std::uint64_t serial = 0;
        bool used = false;
    };
    std::map<const Picture*, PictureTexture> pictures_;
    void cover(float left, float top, float right, float bottom);

    SDL_Renderer& renderer_;
    TextTextureCache text_;
    TriangleMesh mesh_;
    SDL_BlendMode meshBlend_ = SDL_BLENDMODE_BLEND;
    std::unique_ptr<LayerCache> layers_;
    // While a layer is drawn into its texture: the pixels its drawing covers (left, top, right, bottom).
    std::optional<SDL_FRect> covered_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    ItemTriangles triangles_;

    // A layer of the frame: what the cache does with it, and where its items lie in the list.
    struct PlannedLayer {
        LayerCache::Step step = LayerCache::Step::Direct;
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    std::vector<PlannedLayer> plannedLayers_;
    std::size_t nextPlanned_ = 0;
    // Past the first pass a layer's texture is drawn already.
    bool laterPass_ = false;

    static constexpr int kChecksBeforeGivingUp = 60;
    bool changesOnly_ = false;
    // Whether a pass leaves out what lies wholly outside its rectangle.
    bool cullOutside_ = false;
    int failedChecks_ = 0;
    bool marked_ = false;
    int markCount_ = 0;
    std::uint32_t mark_ = 0;
    Color lastClear_{0, 0, 0, 255};
    // The rectangle the pass under way draws again, or none when it draws the whole screen.
    std::optional<SDL_Rect> passClip_;
    FrameDamage damage_;
    std::vector<PixelRect> bounds_;
    std::vector<PixelRect> lastDamage_;
};

} // namespace radarline
