/*
 * Keeps a picture for each layer key and decides each frame whether the layer is drawn straight,
 * drawn into its picture or shown from it. A frame runs beginFrame(), one step() for each layer,
 * then picture() and finish() around the drawing when the step is Render, then show() or
 * showOverClear(), and endFrame() last. The items kept from the frame before drive the decision,
 * and the seen flag decides which layers survive the frame.
 */
#include "platform/sdl/RasterLayers.h"

#include "platform/sdl/PixelBlend.h"
#include "platform/sdl/PixelCopies.h"

#include <algorithm>

namespace radarline {

void RasterLayers::beginFrame(int screenWidth, int screenHeight) {
    if (screenWidth != width_ || screenHeight != height_) {
        // Every picture was drawn for the old size.
        layers_.clear();
        width_ = screenWidth;
        height_ = screenHeight;
    }
    for (auto& [key, layer] : layers_) {
        layer.seen = false;
    }
}

// Moves the layer's state on, so it is to be called once per layer and frame: unchanged items give
// Direct, then Render, then Reuse once picture() has been called. A new key starts with no items,
// so an empty layer compares equal and gets Render at once.
RasterLayers::Step RasterLayers::step(std::uint64_t key, std::span<const DrawItem> items) {
    Layer& layer = layers_[key];
    layer.seen = true;
    if (!std::equal(items.begin(), items.end(), layer.items.begin(), layer.items.end())) {
        layer.items.assign(items.begin(), items.end());
        layer.rendered = false;
        // The old picture and its copy over the clear colour show the former items, so both are
        // released.
        layer.pixels = {};
        layer.overClear = {};
        return Step::Direct;
    }
    return layer.rendered ? Step::Reuse : Step::Render;
}

PixelTarget RasterLayers::picture(std::uint64_t key, const PixelRect& area) {
    Layer& layer = layers_[key];
    layer.area = area.empty() ? PixelRect{} : area;
    // Starts from zero, which is no colour and no coverage, as finish() takes zero pixels for
    // untouched. The returned target points into this vector and must not be used after finish(),
    // which may replace it.
    layer.pixels.assign(static_cast<std::size_t>(layer.area.area()), 0u);
    layer.overClear = {};
    layer.rendered = true;
    ++renders_;
    return layer.target();
}

void RasterLayers::finish(std::uint64_t key) {
    Layer& layer = layers_[key];
    const PixelTarget all = layer.target();
    // Starts inside out, with left at the right edge and so on, so the first pixel found sets all
    // four sides and an untouched picture leaves it empty.
    PixelRect used{all.left + all.width, all.top + all.height, all.left, all.top};
    for (int y = all.top; y < all.top + all.height; ++y) {
        const std::uint32_t* row = all.at(all.left, y);
        const std::uint32_t* end = row + all.width;
        const std::uint32_t* first = std::find_if(row, end, [](std::uint32_t p) { return p != 0; });
        if (first == end) {
            continue;
        }
        // base() of the reverse search points one past the last pixel set: in a row 0, 0, 5, 7, 0
        // first is at 2 and last at 4.
        const std::uint32_t* last =
            std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(row),
                         [](std::uint32_t p) { return p != 0; })
                .base();
        used.left = std::min(used.left, all.left + static_cast<int>(first - row));
        used.right = std::max(used.right, all.left + static_cast<int>(last - row));
        used.top = std::min(used.top, y);
        used.bottom = std::max(used.bottom, y + 1);
    }
    if (used.empty()) {
        layer.pixels = {};
        layer.area = {};
        return;
    }
    if (used == layer.area) {
        return;
    }
    // Copied into a new block because `all` still points into layer.pixels, which must live until
    // the copy is done.
    std::vector<std::uint32_t> trimmed(static_cast<std::size_t>(used.area()));
    const int width = used.right - used.left;
    for (int y = used.top; y < used.bottom; ++y) {
        std::copy_n(all.at(used.left, y), width,
                    trimmed.begin() + static_cast<std::ptrdiff_t>(y - used.top) * width);
    }
    layer.pixels = std::move(trimmed);
    layer.area = used;
}

void RasterLayers::show(std::uint64_t key, const PixelTarget& screen, const PixelRect& clip) {
    Layer& layer = layers_[key];
    if (!layer.area.empty()) {
        showPremultiplied(screen, clip, layer.target());
    }
}

PixelRect RasterLayers::showOverClear(std::uint64_t key, const PixelTarget& screen, const PixelRect& clip,
                                      std::uint32_t clear) {
    Layer& layer = layers_[key];
    if (layer.area.empty()) {
        return {};
    }
    // The sizes suffice to tell a stale copy, because step() and picture() empty overClear
    // whenever the picture changes.
    if (layer.overClear.size() != layer.pixels.size() || layer.clear != clear) {
        layer.overClear.resize(layer.pixels.size());
        for (std::size_t i = 0; i < layer.pixels.size(); ++i) {
            layer.overClear[i] = pixel_blend::premultipliedOver(clear, layer.pixels[i]);
        }
        layer.clear = clear;
    }
    const PixelTarget source = layer.over(layer.overClear);
    const PixelRect area = intersection(intersection(clip, screen.bounds()), source.bounds());
    for (int y = area.top; y < area.bottom; ++y) {
        std::copy_n(source.at(area.left, y), area.right - area.left, screen.at(area.left, y));
    }
    return area;
}

void RasterLayers::endFrame() {
    // A layer that skips a frame loses its items too, so it starts again as a new key when it
    // returns.
    std::erase_if(layers_, [](const auto& entry) { return !entry.second.seen; });
}

std::size_t RasterLayers::picturePixels() const {
    std::size_t pixels = 0;
    for (const auto& [key, layer] : layers_) {
        // Counts the trimmed pictures alone, without the copies held in overClear.
        pixels += layer.pixels.size();
    }
    return pixels;
}

} // namespace radarline
