#pragma once

#include "engine/platform/Renderer.h"
#include "platform/sdl/LayerCache.h"
#include "platform/sdl/TextTextureCache.h"
#include "platform/sdl/TriangleMesh.h"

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
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer& renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    // For tests and tools that bring their own font.
    SdlRenderer(SDL_Renderer& renderer, std::span<const unsigned char> fontData);

    void draw(const DrawList& list, int screenWidth, int screenHeight) override;

    bool textAvailable() const { return text_.fontAvailable(); }

    // Keeps the draw list's layers in textures where the renderer can (see LayerCache); without this,
    // or where it cannot, everything is drawn straight to the screen each frame. Returns whether the
    // cache is in use.
    bool cacheLayers();
    // Nothing until cacheLayers() has been called.
    const LayerCache* layerCache() const { return layers_.get(); }

private:
    void drawItems(std::span<const DrawItem> items, int screenHeight, bool inLayer);
    void drawItem(const DrawItem& item, int screenHeight);
    void drawLayer(std::uint64_t key, std::span<const DrawItem> items, int screenHeight);
    void setBlend(SDL_BlendMode mode);
    void flush();
    void drawText(const DrawText& text, int screenHeight);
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
    std::vector<SDL_FPoint> points_;
    std::vector<SDL_Color> colours_;
};

} // namespace radarline
