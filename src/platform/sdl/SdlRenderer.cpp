#include "platform/sdl/SdlRenderer.h"

#include "platform/sdl/EmbeddedFont.h"
#include "platform/sdl/ShapeTessellator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace radarline {

namespace {

SDL_Color toSdl(Color c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

SDL_BlendMode toSdl(Blend blend) {
    return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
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
    SDL_RenderGeometry(&renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    mesh_.clear();
}

void SdlRenderer::drawText(const DrawText& item, int screenHeight) {
    if (item.color.a == 0) {
        return;
    }
    const int lineHeight = static_cast<int>(std::lround(item.size));
    if (lineHeight < FontCache::kMinLineHeight) {
        return;
    }
    const TextTextureCache::Texture texture = text_.get(item.text, lineHeight, item.bold, item.hAlign);
    if (texture.texture == nullptr) {
        return;
    }
    const float left = std::min(item.min.x, item.max.x);
    const float right = std::max(item.min.x, item.max.x);
    const float bottom = std::min(item.min.y, item.max.y);
    const float top = std::max(item.min.y, item.max.y);
    const auto w = static_cast<float>(texture.width);
    const auto h = static_cast<float>(texture.height);

    float x = left;
    if (item.hAlign == HAlign::Centre) {
        x = (left + right - w) / 2;
    } else if (item.hAlign == HAlign::Right) {
        x = right - w;
    }
    // In y-up terms: where the text's top edge goes.
    float textTop = top;
    if (item.vAlign == VAlign::Middle) {
        textTop = (top + bottom + h) / 2;
    } else if (item.vAlign == VAlign::Bottom) {
        textTop = bottom + h;
    }
    // Whole pixels keep glyphs as sharp as they were rasterised.
    const SDL_FRect target{std::round(x), std::round(static_cast<float>(screenHeight) - textTop), w, h};
    SDL_SetTextureColorMod(texture.texture, item.color.r, item.color.g, item.color.b);
    SDL_SetTextureAlphaMod(texture.texture, item.color.a);
    SDL_RenderCopyF(&renderer_, texture.texture, nullptr, &target);
}

void SdlRenderer::draw(const DrawList& list, int /*screenWidth*/, int screenHeight) {
    const auto height = static_cast<float>(screenHeight);
    auto flip = [height](Vec2 p) { return SDL_FPoint{p.x, height - p.y}; };

    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, list.clear.r, list.clear.g, list.clear.b, list.clear.a);
    SDL_RenderClear(&renderer_);

    ShapeTessellator shapes(mesh_);
    std::vector<SDL_FPoint> points;
    std::vector<SDL_Color> colours;
    for (const DrawItem& item : list.items) {
        if (const auto* line = std::get_if<DrawLine>(&item)) {
            setBlend(toSdl(line->blend));
            shapes.line(flip(line->from), flip(line->to), line->width, toSdl(line->color));
        } else if (const auto* circle = std::get_if<DrawCircle>(&item)) {
            setBlend(toSdl(circle->blend));
            if (circle->width <= 0) {
                shapes.disc(flip(circle->centre), circle->radius, toSdl(circle->color));
            } else {
                shapes.ring(flip(circle->centre), circle->radius, circle->width, toSdl(circle->color));
            }
        } else if (const auto* polygon = std::get_if<DrawPolygon>(&item)) {
            setBlend(toSdl(polygon->blend));
            points.clear();
            for (Vec2 p : polygon->points) {
                points.push_back(flip(p));
            }
            if (polygon->filled) {
                shapes.filledPolygon(points, toSdl(polygon->color));
            } else {
                shapes.polyline(points, true, polygon->width, toSdl(polygon->color));
            }
        } else if (const auto* fan = std::get_if<DrawGradientFan>(&item)) {
            setBlend(toSdl(fan->blend));
            points.clear();
            for (Vec2 p : fan->rim) {
                points.push_back(flip(p));
            }
            colours.clear();
            for (Color c : fan->colors) {
                colours.push_back(toSdl(c));
            }
            shapes.gradientFan(flip(fan->centre), points, colours);
        } else if (const auto* rect = std::get_if<DrawRect>(&item)) {
            setBlend(SDL_BLENDMODE_BLEND);
            shapes.rect(flip(rect->min), flip(rect->max), toSdl(rect->fill), toSdl(rect->border),
                        rect->borderWidth);
        } else if (const auto* text = std::get_if<DrawText>(&item)) {
            // Text is drawn in list order, so whatever came before it goes out first.
            flush();
            drawText(*text, screenHeight);
        } else if (const auto* image = std::get_if<DrawImage>(&item)) {
            flush();
            drawImage(*image, screenHeight);
        }
    }
    flush();
    dropUnusedPictures();
}

} // namespace radarline
