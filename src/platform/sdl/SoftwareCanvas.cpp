/*
 * Draws lists of shapes and text into a surface in memory and hands the result back as packed
 * bytes. create() makes the surface, then a software renderer over it, and a canvas exists only
 * once both have succeeded. draw() passes the list to whichever drawer was chosen, and both
 * drawers end up in that same surface, which rgba() and rgb() convert from.
 */
#include "platform/sdl/SoftwareCanvas.h"

#include "platform/sdl/RasterRenderer.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

namespace radarline {

namespace {
// Past this a surface would be gigabytes; no screen is that large.
constexpr int kMaxSide = 16384;
} // namespace

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::create(int width, int height, std::string* error,
                                                       CanvasDrawer drawer) {
    auto fail = [error](std::string message) -> std::unique_ptr<SoftwareCanvas> {
        if (error != nullptr) {
            *error = std::move(message);
        }
        return nullptr;
    };
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return fail("a picture of " + std::to_string(width) + "x" + std::to_string(height) +
                    " pixels is not possible (each side must be 1 to " + std::to_string(kMaxSide) + ")");
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return fail(std::string("cannot make an off-screen surface: ") + SDL_GetError());
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        // The message is built before the surface is freed, because a later SDL call may replace
        // the text SDL_GetError() returns.
        std::string message = std::string("cannot make a software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return fail(std::move(message));
    }
    // The constructor is private, so std::make_unique cannot reach it. From here on the canvas
    // owns both the surface and the renderer.
    return std::unique_ptr<SoftwareCanvas>(new SoftwareCanvas(width, height, surface, renderer, drawer));
}

SoftwareCanvas::SoftwareCanvas(int width, int height, SDL_Surface* surface, SDL_Renderer* renderer,
                               CanvasDrawer drawer)
    : width_(width), height_(height), surface_(surface), renderer_(renderer) {
    if (drawer == CanvasDrawer::Raster) {
        // This drawer writes to the surface directly and bypasses renderer_. The lambda holds a
        // bare pointer, so the drawer must go before the surface does.
        drawer_ = std::make_unique<RasterRenderer>([surface] { return surface; });
    } else {
        drawer_ = std::make_unique<SdlRenderer>(*renderer);
    }
}

SoftwareCanvas::~SoftwareCanvas() {
    // Textures first: they belong to the renderer.
    drawer_.reset();
    // The renderer draws into the surface without owning it, so it is destroyed first and the
    // surface is freed separately.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

bool SoftwareCanvas::textAvailable() const {
    return drawer_->textAvailable();
}

void SoftwareCanvas::draw(const DrawList& list) {
    drawer_->draw(list, width_, height_);
    // SDL may hold draw calls in a queue; presenting runs them, so the surface is complete before
    // its pixels are read.
    SDL_RenderPresent(renderer_);
}

std::vector<std::uint8_t> SoftwareCanvas::rgba() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                                     4);
    // RGBA32 names the byte order in memory, red first on any machine, unlike RGBA8888, which
    // names the order within a 32-bit value. The source rows step by the surface's pitch, the
    // output rows are packed without padding.
    SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels, surface_->pitch,
                      SDL_PIXELFORMAT_RGBA32, pixels.data(), width_ * 4);
    return pixels;
}

std::vector<std::uint8_t> SoftwareCanvas::rgb() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                                     3);
    // Three bytes a pixel with no row padding: a row 101 pixels wide takes exactly 303 bytes.
    SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels, surface_->pitch,
                      SDL_PIXELFORMAT_RGB24, pixels.data(), width_ * 3);
    return pixels;
}

} // namespace radarline
