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
    layers_[key].bounds = bounds;
}

void LayerCache::show(std::uint64_t key) {
    const Layer& layer = layers_[key];
    if (layer.texture == nullptr || layer.bounds.w <= 0 || layer.bounds.h <= 0) {
        return;
    }
    // Only the part that holds the picture: on a software GL every pixel copied costs.
    SDL_RenderCopy(&renderer_, layer.texture, &layer.bounds, &layer.bounds);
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
