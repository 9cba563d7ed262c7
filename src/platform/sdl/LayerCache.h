#pragma once

#include "engine/render/DrawList.h"
#include "platform/sdl/LayerPieces.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace radarline {

// The textures that hold the draw list's cached layers, and when each must be drawn again.
//
// A layer is drawn straight to the screen the first frame it shows with new items; once the same items
// come a second frame running they are drawn into a texture, which is then shown while they stay equal
// and the screen keeps its size. A camera move changes the items' screen positions, so it redraws too.
// A layer that changes every frame therefore never pays for a texture. The texture holds premultiplied
// colour: drawn into a clear texture with SDL's blend and add modes, the picture builds up as
// "colour so far, coverage so far", and is shown with a one-minus-source-alpha blend, which gives what
// drawing the items straight onto the screen gives (to within rounding).
class LayerCache {
public:
    enum class Step {
        // Draw the items to the screen as usual.
        Direct,
        // Draw the items into target(), then show it.
        Render,
        // Show the texture as it is.
        Reuse,
    };

    explicit LayerCache(SDL_Renderer& renderer) : renderer_(renderer) {}
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    // False when the renderer cannot draw into textures or compose premultiplied colour (SDL's
    // software renderer, some old drivers): every layer is then drawn straight to the screen.
    bool available() const;

    // Called once a frame before its layers.
    void beginFrame(int screenWidth, int screenHeight);
    // What to do with this frame's layer `key` holding `items`.
    Step step(std::uint64_t key, std::span<const DrawItem> items);
    // The texture to draw a layer into after Step::Render; the caller sets it as the target.
    SDL_Texture* target(std::uint64_t key);
    // What the layer's drawing covered, in screen pixels, once it has been drawn into its texture and
    // the screen is the target again. Reads the picture back to cut it into pieces (see LayerPieces).
    void setBounds(std::uint64_t key, SDL_Rect bounds);
    // Shows the layer's texture over what is on the screen.
    void show(std::uint64_t key);
    // Drops the textures of layers this frame did not show.
    void endFrame();

    // How many times a layer was drawn into its texture since the cache was made.
    int renders() const { return renders_; }
    // The pixels the layers' textures hold together.
    std::size_t texturePixels() const;

private:
    struct Layer {
        std::vector<DrawItem> items;
        SDL_Texture* texture = nullptr;
        SDL_Rect bounds{0, 0, 0, 0};
        LayerPieces pieces;
        // False when the picture could not be read back: the whole of `bounds` is copied instead.
        bool pieced = false;
        // Once read back, the picture is kept in a texture of its bounds' size, not the screen's, and
        // `texture` can no longer be drawn into.
        bool trimmed = false;
        bool rendered = false;
        bool seen = false;
    };
    void release(Layer& layer);
    void cut(Layer& layer);
    // Swaps the screen-sized texture for one holding only the bounds' pixels, read back into pixels_.
    bool trim(Layer& layer);

    SDL_Renderer& renderer_;
    std::map<std::uint64_t, Layer> layers_;
    int width_ = 0;
    int height_ = 0;
    int renders_ = 0;
    std::vector<std::uint32_t> pixels_;
    mutable int available_ = -1;
};

} // namespace radarline
