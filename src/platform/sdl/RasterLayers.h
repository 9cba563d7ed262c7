#pragma once

#include "engine/render/DrawList.h"
#include "platform/sdl/PixelTarget.h"

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace radarline {

// The draw list's cached layers as pictures for the game's own rasteriser, on the rule LayerCache
// keeps for textures: a layer is drawn straight to the screen the first frame it shows with new items,
// into a picture the second frame running, and shown from the picture while its items stay equal and
// the screen keeps its size. Pictures hold premultiplied colour, trimmed to what their drawing covered.
class RasterLayers {
public:
    enum class Step { Direct, Render, Reuse };

    // Called once a frame before its layers.
    void beginFrame(int screenWidth, int screenHeight);
    Step step(std::uint64_t key, std::span<const DrawItem> items);
    // A clear picture over `area` (screen pixels) to draw the layer into after Step::Render.
    PixelTarget picture(std::uint64_t key, const PixelRect& area);
    // The layer is drawn into its picture: it is trimmed to the pixels its drawing touched.
    void finish(std::uint64_t key);
    // Shows the layer's picture over `screen` within `clip`.
    void show(std::uint64_t key, const PixelTarget& screen, const PixelRect& clip);
    // The same where `screen` holds only `clear` under the picture: the picture shown over that
    // colour is kept, so showing it again is a plain copy. Returns the pixels it wrote: the clear colour
    // there is in them already.
    PixelRect showOverClear(std::uint64_t key, const PixelTarget& screen, const PixelRect& clip,
                            std::uint32_t clear);
    // Drops the pictures of layers this frame did not show.
    void endFrame();

    // How many times a layer was drawn into its picture since these were made.
    int renders() const { return renders_; }
    // The pixels the pictures hold together.
    std::size_t picturePixels() const;

private:
    struct Layer {
        std::vector<DrawItem> items;
        std::vector<std::uint32_t> pixels;
        PixelRect area;
        // The picture over a plain colour, made when first asked for.
        std::vector<std::uint32_t> overClear;
        std::uint32_t clear = 0;
        bool rendered = false;
        bool seen = false;
        PixelTarget target() { return over(pixels); }
        PixelTarget over(std::vector<std::uint32_t>& block) {
            return {
                block.data(),          area.left, area.top, area.right - area.left, area.bottom - area.top,
                area.right - area.left};
        }
    };

    std::map<std::uint64_t, Layer> layers_;
    int width_ = 0;
    int height_ = 0;
    int renders_ = 0;
};

} // namespace radarline
