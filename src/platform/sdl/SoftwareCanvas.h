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

class SdlRenderer;

// An off-screen picture drawn by SDL's software renderer into a surface. It needs no display and no
// video subsystem, so it works on a build machine; headless screenshots and render tests use it.
class SoftwareCanvas {
public:
    // Null on failure, with the reason in `error` when given.
    static std::unique_ptr<SoftwareCanvas> create(int width, int height, std::string* error = nullptr);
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
    SoftwareCanvas(int width, int height, SDL_Surface* surface, SDL_Renderer* renderer);

    int width_;
    int height_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRenderer> drawer_;
};

} // namespace radarline
