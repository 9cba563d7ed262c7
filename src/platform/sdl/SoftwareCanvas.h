#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Renderer;

namespace radarline {

class WindowRenderer;

// Which software renderer draws a canvas: SDL's (what headless screenshots have always been drawn
// with), or the game's own rasteriser that draws the window where there is no GPU.
enum class CanvasDrawer { Sdl, Raster };

// An off-screen picture drawn in software into a surface. It needs no display and no video subsystem,
// so it works on a build machine; headless screenshots and render tests use it.
class SoftwareCanvas {
public:
    // Null on failure, with the reason in `error` when given.
    static std::unique_ptr<SoftwareCanvas> create(int width, int height, std::string* error = nullptr,
                                                  CanvasDrawer drawer = CanvasDrawer::Sdl);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    void draw(const DrawList& list);
    // The picture as RGBA bytes, rows from the top.
    std::vector<std::uint8_t> rgba() const;
    // The same without alpha (a screen is opaque), a quarter smaller for a large screenshot.
    std::vector<std::uint8_t> rgb() const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool textAvailable() const;

private:
    SoftwareCanvas(int width, int height, SDL_Surface* surface, SDL_Renderer* renderer, CanvasDrawer drawer);

    int width_;
    int height_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<WindowRenderer> drawer_;
};

} // namespace radarline
