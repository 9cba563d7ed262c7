#include "platform/sdl/SdlRenderer.h"

#include "platform/sdl/DrawSegments.h"
#include "platform/sdl/EmbeddedFont.h"
#include "platform/sdl/ItemBounds.h"
#include "platform/sdl/ItemTriangles.h"
#include "platform/sdl/TextPlacement.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace radarline {

namespace {

SDL_BlendMode toSdl(Blend blend) {
    return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// How a shape item blends; a rectangle always blends over.
Blend itemBlend(const DrawItem& item) {
    return std::visit(
        [](const auto& shape) {
            if constexpr (requires { shape.blend; }) {
                return shape.blend;
            } else {
                return Blend::Alpha;
            }
        },
        item);
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& renderer) : SdlRenderer(renderer, embedded::kEmbeddedFont) {}

SdlRenderer::SdlRenderer(SDL_Renderer& renderer, std::span<const unsigned char> fontData)
    : renderer_(renderer), text_(renderer, fontData) {}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, entry] : pictures_) {
        SDL_DestroyTexture(entry.texture);
    }
}

void SdlRenderer::drawImage(const DrawImage& item, int screenHeight) {
    if (!item.picture || item.picture->empty() || item.tint.a == 0) {
        return;
    }
    const Picture& picture = *item.picture;
    PictureTexture& entry = pictures_[&picture];
    if (entry.texture == nullptr) {
        entry.picture = item.picture;
        entry.texture = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                          picture.width, picture.height);
        if (entry.texture == nullptr) {
            pictures_.erase(&picture);
            return;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.serial = picture.serial + 1;
    }
    if (entry.serial != picture.serial) {
        // RGBA32 is R, G, B, A in memory order on every machine: the picture's own bytes.
        SDL_UpdateTexture(entry.texture, nullptr, picture.rgba.data(), picture.width * 4);
        entry.serial = picture.serial;
    }
    entry.used = true;
    const float left = std::min(item.min.x, item.max.x);
    const float top = std::max(item.min.y, item.max.y);
    const SDL_FRect target{left, static_cast<float>(screenHeight) - top, std::abs(item.max.x - item.min.x),
                           std::abs(item.max.y - item.min.y)};
    SDL_SetTextureColorMod(entry.texture, item.tint.r, item.tint.g, item.tint.b);
    SDL_SetTextureAlphaMod(entry.texture, item.tint.a);
    SDL_RenderCopyF(&renderer_, entry.texture, nullptr, &target);
}

void SdlRenderer::dropUnusedPictures() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = pictures_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

void SdlRenderer::setBlend(SDL_BlendMode mode) {
    if (mode != meshBlend_) {
        flush();
        meshBlend_ = mode;
    }
}

void SdlRenderer::flush() {
    if (mesh_.empty()) {
        return;
    }
    // Untextured geometry blends with the renderer's draw blend mode.
    SDL_SetRenderDrawBlendMode(&renderer_, meshBlend_);
    const auto& vertices = mesh_.vertices();
    const auto& indices = mesh_.indices();
    if (covered_) {
        for (const SDL_Vertex& v : vertices) {
            cover(v.position.x, v.position.y, v.position.x, v.position.y);
        }
    }
    SDL_RenderGeometry(&renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    mesh_.clear();
}

std::optional<SDL_FRect> SdlRenderer::textTarget(const DrawText& item, TextTextureCache::Texture& texture) {
    const std::optional<TextRequest> request = textRequest(item);
    if (!request) {
        return std::nullopt;
    }
    texture = text_.get(item.text, request->lineHeight, item.bold, item.hAlign, request->wrapWidth);
    if (texture.texture == nullptr) {
        return std::nullopt;
    }
    return placeText(item, texture.width, texture.height, screenHeight_);
}

void SdlRenderer::drawText(const DrawText& item) {
    TextTextureCache::Texture texture;
    const std::optional<SDL_FRect> target = textTarget(item, texture);
    if (!target) {
        return;
    }
    SDL_SetTextureColorMod(texture.texture, item.color.r, item.color.g, item.color.b);
    SDL_SetTextureAlphaMod(texture.texture, item.color.a);
    cover(target->x, target->y, target->x + target->w, target->y + target->h);
    SDL_RenderCopyF(&renderer_, texture.texture, nullptr, &*target);
}

bool SdlRenderer::cacheLayers() {
    if (!layers_) {
        layers_ = std::make_unique<LayerCache>(renderer_);
    }
    if (!layers_->available()) {
        layers_.reset();
    }
    return layers_ != nullptr;
}

void SdlRenderer::cover(float left, float top, float right, float bottom) {
    if (!covered_) {
        return;
    }
    covered_->x = std::min(covered_->x, left);
    covered_->y = std::min(covered_->y, top);
    covered_->w = std::max(covered_->w, right);
    covered_->h = std::max(covered_->h, bottom);
}

void SdlRenderer::redrawChangesOnly() {
    changesOnly_ = true;
    // SDL's software renderer draws a pair of triangles that make a plain rectangle as a rectangle, and
    // which pairs it finds depends on everything else in the same call: leaving items out of a call
    // would change how the rest of it is drawn. It draws every item of a pass, clipped.
    SDL_RendererInfo info{};
    cullOutside_ = SDL_GetRendererInfo(&renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    failedChecks_ = 0;
    damage_.forget();
}

bool SdlRenderer::holdsLastFrame() {
    if (!marked_) {
        return false;
    }
    marked_ = false;
    SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    const bool held = SDL_RenderReadPixels(&renderer_, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) == 0 &&
                      (pixel & 0x00ffffffu) == (mark_ & 0x00ffffffu);
    if (held) {
        failedChecks_ = 0;
    } else if (++failedChecks_ >= kChecksBeforeGivingUp) {
        // This display does not keep its frames (it swaps buffers, or clears them): every frame is
        // drawn whole, and nothing is read back any more.
        changesOnly_ = false;
    }
    return held;
}

void SdlRenderer::markFrame() {
    if (!changesOnly_ || screenWidth_ <= 0 || screenHeight_ <= 0) {
        return;
    }
    // The corner pixel carries a count in the two lowest bits of each colour: at most 3 steps of 255
    // from what is drawn there, and a buffer other than the one drawn last tells itself by its count.
    // The count is never 0, so a buffer cleared to black never passes for one marked over black.
    markCount_ = markCount_ % 63 + 1;
    const auto bits = [this](int shift) { return static_cast<std::uint8_t>((markCount_ >> shift) & 3); };
    const SDL_Color c{static_cast<std::uint8_t>((lastClear_.r & 0xfc) | bits(0)),
                      static_cast<std::uint8_t>((lastClear_.g & 0xfc) | bits(2)),
                      static_cast<std::uint8_t>((lastClear_.b & 0xfc) | bits(4)), 255};
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, c.r, c.g, c.b, 255);
    SDL_RenderDrawPoint(&renderer_, 0, 0);
    mark_ = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    marked_ = true;
}

void SdlRenderer::planLayers(std::span<const DrawItem> items) {
    plannedLayers_.clear();
    for (std::size_t i = 0; i < items.size();) {
        const DrawSegment segment = segmentAt(items, i, DrawDepth::TopLevel);
        if (segment.layer != nullptr) {
            plannedLayers_.push_back(
                {layers_ ? layers_->step(segment.layer->key, segment.inner(items)) : LayerCache::Step::Direct,
                 segment.begin, segment.end});
        }
        i = segment.end;
    }
}

void SdlRenderer::measure(const DrawList& list) {
    bounds_.clear();
    for (const DrawItem& item : list.items) {
        if (const auto* text = std::get_if<DrawText>(&item)) {
            TextTextureCache::Texture texture;
            const std::optional<SDL_FRect> target = textTarget(*text, texture);
            bounds_.push_back(target ? PixelRect{static_cast<int>(std::floor(target->x)) - 1,
                                                 static_cast<int>(std::floor(target->y)) - 1,
                                                 static_cast<int>(std::ceil(target->x + target->w)) + 1,
                                                 static_cast<int>(std::ceil(target->y + target->h)) + 1}
                                           .clipped(screenWidth_, screenHeight_)
                                     : PixelRect{});
        } else {
            bounds_.push_back(itemBounds(item, screenWidth_, screenHeight_));
        }
    }
}

void SdlRenderer::restoreTarget() {
    SDL_SetRenderTarget(&renderer_, nullptr);
    SDL_RenderSetClipRect(&renderer_, passClip_ ? &*passClip_ : nullptr);
}

void SdlRenderer::drawPass(const DrawList& list, const PixelRect* clip) {
    if (clip != nullptr) {
        passClip_ = SDL_Rect{clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top};
    } else {
        passClip_.reset();
    }
    SDL_RenderSetClipRect(&renderer_, passClip_ ? &*passClip_ : nullptr);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, list.clear.r, list.clear.g, list.clear.b, list.clear.a);
    if (passClip_) {
        // A clear ignores the clip rectangle; a fill keeps to it.
        SDL_RenderFillRect(&renderer_, nullptr);
    } else {
        SDL_RenderClear(&renderer_);
    }
    nextPlanned_ = 0;
    drawItems(list.items, screenHeight_, DrawDepth::TopLevel);
    flush();
}

void SdlRenderer::draw(const DrawList& list, int screenWidth, int screenHeight) {
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    if (layers_) {
        layers_->beginFrame(screenWidth, screenHeight);
    }
    planLayers(list.items);
    laterPass_ = false;
    lastClear_ = list.clear;
    if (changesOnly_) {
        measure(list);
    }
    if (changesOnly_ && holdsLastFrame()) {
        // A layer drawn into its texture this frame shows, to within rounding, what drawing its items
        // straight gave: it is drawn again where it lies, so the picture is the one a whole frame gives.
        // The corner's mark is always drawn over.
        std::vector<PixelRect> extra{PixelRect{0, 0, 1, 1}};
        for (const PlannedLayer& layer : plannedLayers_) {
            if (layer.step == LayerCache::Step::Render) {
                PixelRect all{};
                for (std::size_t k = layer.begin; k < layer.end; ++k) {
                    all = all.united(bounds_[k]);
                }
                extra.push_back(all);
            }
        }
        lastDamage_ = damage_.damage(list, bounds_, screenWidth, screenHeight, extra);
        for (const PixelRect& rect : lastDamage_) {
            drawPass(list, &rect);
            laterPass_ = true;
        }
        passClip_.reset();
        SDL_RenderSetClipRect(&renderer_, nullptr);
    } else {
        lastDamage_.assign(1, PixelRect{0, 0, screenWidth, screenHeight});
        drawPass(list, nullptr);
    }
    if (changesOnly_) {
        damage_.remember(list, bounds_, screenWidth, screenHeight);
    }
    if (layers_) {
        layers_->endFrame();
    }
    dropUnusedPictures();
}

void SdlRenderer::drawItems(std::span<const DrawItem> items, int screenHeight, DrawDepth depth) {
    const bool inLayer = depth == DrawDepth::InLayer;
    for (std::size_t i = 0; i < items.size();) {
        const DrawSegment segment = segmentAt(items, i, depth);
        i = segment.end;
        // This pass redraws one rectangle: what lies wholly outside it is left out.
        const bool outside = !inLayer && outsidePass(segment);
        if (segment.layer == nullptr) {
            if (!outside) {
                drawItem(items[segment.begin], screenHeight);
            }
            continue;
        }
        const auto inner = segment.inner(items);
        if (inLayer) {
            // A layer inside a layer is part of it.
            drawItems(inner, screenHeight, DrawDepth::InLayer);
        } else {
            drawLayer(segment.layer->key, inner, screenHeight, outside);
        }
    }
}

bool SdlRenderer::outsidePass(const DrawSegment& segment) const {
    if (!cullOutside_ || !passClip_ || bounds_.size() < segment.end) {
        return false;
    }
    const SDL_Rect& clip = *passClip_;
    for (std::size_t k = segment.begin; k < segment.end; ++k) {
        const PixelRect& b = bounds_[k];
        if (!b.empty() && b.left < clip.x + clip.w && clip.x < b.right && b.top < clip.y + clip.h &&
            clip.y < b.bottom) {
            return false;
        }
    }
    return true;
}

void SdlRenderer::drawLayer(std::uint64_t key, std::span<const DrawItem> items, int screenHeight,
                            bool outside) {
    LayerCache::Step step =
        nextPlanned_ < plannedLayers_.size() ? plannedLayers_[nextPlanned_].step : LayerCache::Step::Direct;
    ++nextPlanned_;
    if (step == LayerCache::Step::Render && laterPass_) {
        step = LayerCache::Step::Reuse;
    }
    // A layer's texture is drawn in the first pass whether or not it shows there.
    if (outside && step != LayerCache::Step::Render) {
        return;
    }
    if (step == LayerCache::Step::Direct) {
        drawItems(items, screenHeight, DrawDepth::InLayer);
        return;
    }
    // What came before the layer goes out first, so the layer shows over it.
    flush();
    if (step == LayerCache::Step::Render) {
        SDL_Texture* texture = layers_->target(key);
        if (texture == nullptr || SDL_SetRenderTarget(&renderer_, texture) != 0) {
            drawItems(items, screenHeight, DrawDepth::InLayer);
            return;
        }
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
        SDL_RenderClear(&renderer_);
        covered_ = SDL_FRect{1e30f, 1e30f, -1e30f, -1e30f};
        drawItems(items, screenHeight, DrawDepth::InLayer);
        flush();
        const SDL_FRect box = *covered_;
        covered_.reset();
        restoreTarget();
        // A pixel more each side for the edges' fringe, within the screen.
        const int left = std::max(0, static_cast<int>(std::floor(box.x)) - 1);
        const int top = std::max(0, static_cast<int>(std::floor(box.y)) - 1);
        const int right = std::min(screenWidth_, static_cast<int>(std::ceil(box.w)) + 1);
        const int bottom = std::min(screenHeight_, static_cast<int>(std::ceil(box.h)) + 1);
        layers_->setBounds(key, SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)});
        // Reading the picture back drew into another target for a moment.
        restoreTarget();
    }
    layers_->show(key);
}

void SdlRenderer::drawItem(const DrawItem& item, int screenHeight) {
    if (const auto* text = std::get_if<DrawText>(&item)) {
        // Text is drawn in list order, so whatever came before it goes out first.
        flush();
        drawText(*text);
    } else if (const auto* image = std::get_if<DrawImage>(&item)) {
        flush();
        drawImage(*image, screenHeight);
    } else {
        // The blend is set before the triangles join the mesh: a change sends out what came before.
        setBlend(toSdl(itemBlend(item)));
        triangles_.add(item, static_cast<float>(screenHeight), mesh_);
    }
}

} // namespace radarline
