/*
 * Draws a draw list into an SDL surface in software, either whole or only in the rectangles that
 * changed. draw() checks and locks the surface, plans the layers, measures the items, works out
 * the rectangles and runs one pass for each. The passes share the bounds, the layer plan and the
 * text masks of the frame, while the clear colour and the position in the plan start afresh in
 * each pass. Screen rows count down from the top, whereas image positions in the list count up
 * from the bottom.
 */
#include "platform/sdl/RasterRenderer.h"

#include "platform/sdl/EmbeddedFont.h"
#include "platform/sdl/ItemBounds.h"
#include "platform/sdl/PixelBlend.h"
#include "platform/sdl/PixelCopies.h"
#include "platform/sdl/TextPlacement.h"
#include "platform/sdl/TriangleRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace radarline {

RasterRenderer::RasterRenderer(SurfaceSource surface)
    : RasterRenderer(std::move(surface), embedded::kEmbeddedFont) {}

RasterRenderer::RasterRenderer(SurfaceSource surface, std::span<const unsigned char> fontData)
    : surface_(std::move(surface)), text_(fontData) {}

bool RasterRenderer::canDrawInto(const SDL_Surface* surface) {
    // The rasteriser writes pixels as 0xAARRGGBB words, so the masks must match that order. The
    // pitch must be a multiple of 4 because rows are stepped in whole pixels, not bytes.
    return surface != nullptr && surface->format != nullptr && surface->format->BytesPerPixel == 4 &&
           surface->format->Rmask == 0x00ff0000u && surface->format->Gmask == 0x0000ff00u &&
           surface->format->Bmask == 0x000000ffu && surface->pitch % 4 == 0 && surface->w > 0 &&
           surface->h > 0;
}

void RasterRenderer::redrawChangesOnly() {
    changesOnly_ = true;
    damage_.forget();
}

// Adds exactly one rectangle for each item, an empty one for text that shows nothing, because
// outsidePass() and drawLayer() look bounds up by the item's index in the list.
void RasterRenderer::measure(const DrawList& list) {
    bounds_.clear();
    const int width = screen_.width;
    for (const DrawItem& item : list.items) {
        const auto* text = std::get_if<DrawText>(&item);
        if (text == nullptr) {
            bounds_.push_back(itemBounds(item, width, screenHeight_));
            continue;
        }
        const std::optional<TextRequest> request = textRequest(*text);
        // The size of a text is known only from its rendered mask, so it is fetched here with the
        // same arguments drawText() uses.
        const CoverageMask mask =
            request ? text_.get(text->text, request->lineHeight, text->bold, text->hAlign, request->wrapWidth)
                    : CoverageMask{};
        if (mask.width <= 0 || mask.height <= 0) {
            bounds_.push_back(PixelRect{});
            continue;
        }
        const SDL_FRect at = placeText(*text, mask.width, mask.height, screenHeight_);
        // Rounds outward and adds a pixel on each side: a text from x 10.4, 20 wide, gets 9 to 32.
        // The result is then clipped to the screen.
        bounds_.push_back(PixelRect{
            static_cast<int>(std::floor(at.x)) - 1, static_cast<int>(std::floor(at.y)) - 1,
            static_cast<int>(std::ceil(at.x + at.w)) + 1, static_cast<int>(std::ceil(at.y + at.h)) + 1}
                              .clipped(width, screenHeight_));
    }
}

// Asks for each layer's step once per frame, before the passes. step() moves the layer's state on,
// so asking again in each pass would turn Direct into Render within one frame.
void RasterRenderer::planLayers(std::span<const DrawItem> items) {
    plannedLayers_.clear();
    for (std::size_t i = 0; i < items.size();) {
        const DrawSegment segment = segmentAt(items, i, DrawDepth::TopLevel);
        if (segment.layer != nullptr) {
            plannedLayers_.push_back(
                {layers_.step(segment.layer->key, segment.inner(items)), segment.begin, segment.end});
        }
        i = segment.end;
    }
}

void RasterRenderer::draw(const DrawList& list, int screenWidth, int screenHeight) {
    SDL_Surface* surface = surface_ ? surface_() : nullptr;
    // Emptied before the checks, so a frame that cannot be drawn leaves no rectangles or bounds of
    // an earlier one.
    lastDamage_.clear();
    bounds_.clear();
    if (!canDrawInto(surface) || screenWidth <= 0 || screenHeight <= 0) {
        return;
    }
    const bool locked = SDL_MUSTLOCK(surface);
    if (locked && SDL_LockSurface(surface) != 0) {
        return;
    }
    // Drawing stays within both the surface and the given size. screenHeight_ keeps the full
    // height, because positions are turned over against it even when the surface is shorter.
    const int width = std::min(screenWidth, surface->w);
    const int height = std::min(screenHeight, surface->h);
    screen_ =
        PixelTarget{static_cast<std::uint32_t*>(surface->pixels), 0, 0, width, height, surface->pitch / 4};
    screenHeight_ = screenHeight;
    if (surface != lastSurface_ || surface->pixels != lastPixels_) {
        // A new image holds nothing drawn yet (one made again after a resize may come at the old
        // address, but not with the old pixels).
        damage_.forget();
        lastSurface_ = surface;
        lastPixels_ = surface->pixels;
    }
    // The order matters: beginFrame() clears the marks that planLayers() sets through step(), and
    // the damage below needs both the plan and the measured bounds.
    layers_.beginFrame(width, height);
    planLayers(list.items);
    measure(list);
    if (changesOnly_) {
        // A layer drawn into its picture this frame shows, to within rounding, what drawing its items
        // straight gave: it is drawn again where it lies, so the picture is the one a whole frame gives.
        std::vector<PixelRect> extra;
        for (const PlannedLayer& layer : plannedLayers_) {
            if (layer.step == RasterLayers::Step::Render) {
                PixelRect all{};
                for (std::size_t k = layer.begin; k < layer.end; ++k) {
                    all = all.united(bounds_[k]);
                }
                extra.push_back(all);
            }
        }
        lastDamage_ = damage_.damage(list, bounds_, width, height, extra);
    } else {
        lastDamage_.assign(1, PixelRect{0, 0, width, height});
    }
    laterPass_ = false;
    for (const PixelRect& rect : lastDamage_) {
        drawPass(list, rect);
        laterPass_ = true;
    }
    if (changesOnly_) {
        // Comes after the passes, so the next frame is compared with what the screen now shows.
        damage_.remember(list, bounds_, width, height);
    }
    layers_.endFrame();
    if (locked) {
        SDL_UnlockSurface(surface);
    }
}

void RasterRenderer::drawPass(const DrawList& list, const PixelRect& clip) {
    clearColour_ = list.clear;
    // The clear waits for the first thing drawn: a layer shown over it first brings it along.
    onlyClearBelow_ = true;
    clearPending_ = true;
    passClip_ = clip;
    // Each pass meets the same layers in the same order, so each reads the plan from its start.
    nextPlanned_ = 0;
    drawItems(list.items, DrawDepth::TopLevel, screen_, clip);
    settleClear();
}

// Fills the pass with the clear colour once, leaving out the rectangle already drawn. For a pass
// of 100 by 100 and a rectangle from (20, 30) to (60, 50), the bands are rows 0-30 and 50-100 at
// full width, then columns 0-20 and 60-100 in rows 30-50. They do not overlap, and an empty
// rectangle fills the whole pass.
void RasterRenderer::settleClear(const PixelRect& drawn) {
    if (!clearPending_) {
        return;
    }
    clearPending_ = false;
    const PixelRect inside = intersection(drawn, passClip_);
    if (inside.empty()) {
        fillPixels(screen_, passClip_, clearColour_);
        return;
    }
    // The bands of the pass around what was drawn already.
    fillPixels(screen_, {passClip_.left, passClip_.top, passClip_.right, inside.top}, clearColour_);
    fillPixels(screen_, {passClip_.left, inside.bottom, passClip_.right, passClip_.bottom}, clearColour_);
    fillPixels(screen_, {passClip_.left, inside.top, inside.left, inside.bottom}, clearColour_);
    fillPixels(screen_, {inside.right, inside.top, passClip_.right, inside.bottom}, clearColour_);
}

bool RasterRenderer::outsidePass(const DrawSegment& segment, const PixelRect& clip) const {
    // Without bounds for the whole segment nothing can be ruled out, so it is drawn.
    if (bounds_.size() < segment.end) {
        return false;
    }
    for (std::size_t k = segment.begin; k < segment.end; ++k) {
        if (!intersection(bounds_[k], clip).empty()) {
            return false;
        }
    }
    return true;
}

// Walks the items segment by segment, a layer with its marks being one segment. Items inside a
// layer are drawn through the same method, either into the screen or into the layer's picture.
void RasterRenderer::drawItems(std::span<const DrawItem> items, DrawDepth depth, const PixelTarget& target,
                               const PixelRect& clip) {
    const bool inLayer = depth == DrawDepth::InLayer;
    for (std::size_t i = 0; i < items.size();) {
        const DrawSegment segment = segmentAt(items, i, depth);
        i = segment.end;
        // A pass redraws one rectangle: what lies wholly outside it is left out.
        const bool outside = !inLayer && outsidePass(segment, clip);
        if (segment.layer == nullptr) {
            if (!outside) {
                // Inside a layer the target may be its picture, which has no clear colour of its
                // own; when it is the screen, drawLayer() has settled the clear already.
                if (!inLayer) {
                    settleClear();
                }
                drawItem(items[segment.begin], target, clip);
                onlyClearBelow_ = false;
            }
        } else if (inLayer) {
            // A layer inside a layer is part of it.
            drawItems(segment.inner(items), DrawDepth::InLayer, target, clip);
        } else {
            drawLayer(segment, items, clip, outside);
        }
    }
}

// Only at the top level, whose items the bounds are of.
void RasterRenderer::drawLayer(const DrawSegment& segment, std::span<const DrawItem> items,
                               const PixelRect& clip, bool outside) {
    RasterLayers::Step step =
        nextPlanned_ < plannedLayers_.size() ? plannedLayers_[nextPlanned_].step : RasterLayers::Step::Direct;
    // Advanced before the early return below, so that a skipped layer still uses up its entry and
    // the next one finds its own.
    ++nextPlanned_;
    // The first pass has made the picture already, so further rectangles of the same frame only
    // show it.
    if (step == RasterLayers::Step::Render && laterPass_) {
        step = RasterLayers::Step::Reuse;
    }
    // A layer's picture is drawn in the first pass whether or not it shows there.
    if (outside && step != RasterLayers::Step::Render) {
        return;
    }
    const auto inner = segment.inner(items);
    if (step == RasterLayers::Step::Direct) {
        // The items blend with what is on the screen, so the clear colour must be there first.
        settleClear();
        drawItems(inner, DrawDepth::InLayer, screen_, clip);
        onlyClearBelow_ = false;
        return;
    }
    const std::uint64_t key = segment.layer->key;
    if (step == RasterLayers::Step::Render) {
        // The picture covers what the layer's items can touch on the screen.
        PixelRect area{};
        for (std::size_t k = segment.begin; k < segment.end && k < bounds_.size(); ++k) {
            area = area.united(bounds_[k]);
        }
        // Covers the whole layer on the screen, not just this pass's clip, as other passes and
        // later frames show the same picture.
        const PixelTarget picture = layers_.picture(key, intersection(area, screen_.bounds()));
        drawItems(inner, DrawDepth::InLayer, picture, picture.bounds());
        layers_.finish(key);
    }
    if (onlyClearBelow_) {
        // The pixels returned hold the clear colour already, so only the bands around them are
        // filled. If the picture misses the clip the rectangle is empty and the whole pass is
        // filled.
        settleClear(layers_.showOverClear(
            key, screen_, clip,
            pixel_blend::pack(clearColour_.a, clearColour_.r, clearColour_.g, clearColour_.b)));
    } else {
        // Something lies below or may lie below, so the picture is blended with the screen and any
        // pending clear has to come first.
        settleClear();
        layers_.show(key, screen_, clip);
    }
    onlyClearBelow_ = false;
}

void RasterRenderer::drawText(const DrawText& item, const PixelTarget& target, const PixelRect& clip) {
    const std::optional<TextRequest> request = textRequest(item);
    if (!request) {
        return;
    }
    const CoverageMask mask =
        text_.get(item.text, request->lineHeight, item.bold, item.hAlign, request->wrapWidth);
    if (mask.width <= 0 || mask.height <= 0) {
        return;
    }
    const SDL_FRect at = placeText(item, mask.width, mask.height, screenHeight_);
    // The position is cut to whole pixels, so the mask is copied pixel for pixel without
    // resampling.
    blendMask(target, clip, mask, static_cast<int>(at.x), static_cast<int>(at.y), item.color);
}

void RasterRenderer::drawItem(const DrawItem& item, const PixelTarget& target, const PixelRect& clip) {
    if (const auto* text = std::get_if<DrawText>(&item)) {
        drawText(*text, target, clip);
        return;
    }
    const auto height = static_cast<float>(screenHeight_);
    if (const auto* image = std::get_if<DrawImage>(&item)) {
        if (image->picture) {
            // The two corners may come in either order. The larger y is the upper edge, and with a
            // screen height of 600 a top at 500 lands on row 100.
            const float left = std::min(image->min.x, image->max.x);
            const float top = std::max(image->min.y, image->max.y);
            blendPicture(target, clip, *image->picture, left, height - top,
                         std::abs(image->max.x - image->min.x), std::abs(image->max.y - image->min.y),
                         image->tint);
        }
        return;
    }
    // One mesh is used again for each item, so the triangles of the item before must go first. An
    // item for which add() returns no blend draws nothing.
    mesh_.clear();
    if (const std::optional<Blend> blend = triangles_.add(item, height, mesh_)) {
        fillTriangles(target, clip, mesh_, *blend == Blend::Add ? PixelBlendMode::Add : PixelBlendMode::Over);
    }
}

} // namespace radarline
