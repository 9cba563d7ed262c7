#include "platform/sdl/LayerCache.h"

#include <algorithm>

namespace radarline {

namespace {

// What a texture of premultiplied colour needs to be shown over the screen: its colour as it is, and
// the screen behind it showing through where it is not covered.
SDL_BlendMode premultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

LayerCache::~LayerCache() {
    for (auto& [key, layer] : layers_) {
        release(layer);
    }
}

bool LayerCache::available() const {
    if (available_ < 0) {
        available_ = 0;
        if (SDL_RenderTargetSupported(&renderer_) == SDL_TRUE) {
            // Asked of a real texture: the renderer says here whether it can compose the custom blend.
            if (SDL_Texture* probe =
                    SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1)) {
                available_ = SDL_SetTextureBlendMode(probe, premultipliedOver()) == 0 ? 1 : 0;
                SDL_DestroyTexture(probe);
            }
        }
    }
    return available_ == 1;
}

void LayerCache::release(Layer& layer) {
    if (layer.texture != nullptr) {
        SDL_DestroyTexture(layer.texture);
        layer.texture = nullptr;
    }
    layer.rendered = false;
    layer.pieced = false;
    layer.trimmed = false;
    layer.pieces.clear();
}

void LayerCache::beginFrame(int screenWidth, int screenHeight) {
    if (screenWidth != width_ || screenHeight != height_) {
        // Every texture is the screen's size.
        for (auto& [key, layer] : layers_) {
            release(layer);
        }
        width_ = screenWidth;
        height_ = screenHeight;
    }
    for (auto& [key, layer] : layers_) {
        layer.seen = false;
    }
}

LayerCache::Step LayerCache::step(std::uint64_t key, std::span<const DrawItem> items) {
    Layer& layer = layers_[key];
    layer.seen = true;
    if (!std::equal(items.begin(), items.end(), layer.items.begin(), layer.items.end())) {
        layer.items.assign(items.begin(), items.end());
        layer.rendered = false;
        return Step::Direct;
    }
    return layer.rendered ? Step::Reuse : Step::Render;
}

SDL_Texture* LayerCache::target(std::uint64_t key) {
    Layer& layer = layers_[key];
    if (layer.trimmed) {
        // Drawn again (the screen's size or the items changed): it needs a texture to draw into.
        release(layer);
    }
    if (layer.texture == nullptr) {
        layer.texture = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          width_, height_);
        if (layer.texture == nullptr) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(layer.texture, premultipliedOver());
    }
    layer.rendered = true;
    ++renders_;
    return layer.texture;
}

void LayerCache::setBounds(std::uint64_t key, SDL_Rect bounds) {
    Layer& layer = layers_[key];
    layer.bounds = bounds;
    cut(layer);
}

void LayerCache::cut(Layer& layer) {
    layer.pieced = false;
    layer.pieces.clear();
    if (layer.texture == nullptr || layer.bounds.w <= 0 || layer.bounds.h <= 0) {
        return;
    }
    // Read once each time the layer is drawn, which is seldom; the pieces then save on every frame.
    pixels_.resize(static_cast<std::size_t>(layer.bounds.w) * static_cast<std::size_t>(layer.bounds.h));
    SDL_Texture* screen = SDL_GetRenderTarget(&renderer_);
    const bool read = SDL_SetRenderTarget(&renderer_, layer.texture) == 0 &&
                      SDL_RenderReadPixels(&renderer_, &layer.bounds, SDL_PIXELFORMAT_ARGB8888,
                                           pixels_.data(), layer.bounds.w * 4) == 0;
    SDL_SetRenderTarget(&renderer_, screen);
    if (!read) {
        return;
    }
    if (trim(layer)) {
        layer.pieces.build(layer.bounds, pixels_, layer.bounds.w, layer.bounds.h, layer.bounds.x,
                           layer.bounds.y);
    } else {
        layer.pieces.build(layer.bounds, pixels_, width_, height_);
    }
    layer.pieced = true;
}

bool LayerCache::trim(Layer& layer) {
    // A texture the screen's size for each layer costs a software rasteriser's memory (3.7 MB each at
    // 1280x720) where the picture fills a part of it: the scope's disc, a button.
    SDL_Texture* small = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           layer.bounds.w, layer.bounds.h);
    if (small == nullptr) {
        return false;
    }
    if (SDL_SetTextureBlendMode(small, premultipliedOver()) != 0 ||
        SDL_UpdateTexture(small, nullptr, pixels_.data(), layer.bounds.w * 4) != 0) {
        SDL_DestroyTexture(small);
        return false;
    }
    SDL_DestroyTexture(layer.texture);
    layer.texture = small;
    layer.trimmed = true;
    return true;
}

void LayerCache::show(std::uint64_t key) {
    const Layer& layer = layers_[key];
    if (layer.texture == nullptr || layer.bounds.w <= 0 || layer.bounds.h <= 0) {
        return;
    }
    if (!layer.pieced) {
        // Only the part that holds the picture: on a software GL every pixel copied costs.
        SDL_RenderCopy(&renderer_, layer.texture, &layer.bounds, &layer.bounds);
        return;
    }
    auto draw = [this](const TriangleMesh& mesh, SDL_Texture* texture) {
        if (!mesh.empty()) {
            SDL_RenderGeometry(&renderer_, texture, mesh.vertices().data(),
                               static_cast<int>(mesh.vertices().size()), mesh.indices().data(),
                               static_cast<int>(mesh.indices().size()));
        }
    };
    // An opaque colour replaces what is under it, which needs no blending; the rest composes as the
    // texture does.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    draw(layer.pieces.opaque(), nullptr);
    SDL_SetRenderDrawBlendMode(&renderer_, premultipliedOver());
    draw(layer.pieces.translucent(), nullptr);
    draw(layer.pieces.copied(), layer.texture);
}

std::size_t LayerCache::texturePixels() const {
    std::size_t pixels = 0;
    for (const auto& [key, layer] : layers_) {
        int w = 0;
        int h = 0;
        if (layer.texture != nullptr && SDL_QueryTexture(layer.texture, nullptr, nullptr, &w, &h) == 0) {
            pixels += static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        }
    }
    return pixels;
}

void LayerCache::endFrame() {
    for (auto it = layers_.begin(); it != layers_.end();) {
        if (it->second.seen) {
            ++it;
        } else {
            release(it->second);
            it = layers_.erase(it);
        }
    }
}

} // namespace radarline
