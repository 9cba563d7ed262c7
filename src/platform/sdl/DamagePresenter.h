#pragma once

#include "engine/render/FrameDamage.h"

#include <SDL.h>

#include <span>
#include <vector>

namespace radarline {

// Shows a frame drawn by changes by copying only the rectangles it drew again to the window, where
// presenting would otherwise copy the whole frame through the CPU each time though a battle changes a
// sixth of it:
// - OpenGL as a software rasteriser on X11 (Mesa's llvmpipe under a virtual display, a machine without
//   a GPU): the rectangles are copied from the back buffer, which is never swapped, so it keeps the
//   last frame for the next one to draw over;
// - SDL's software renderer drawing into the window's own surface: only the rectangles of the surface
//   are sent to the display.
// Elsewhere (a GPU, which swaps for nothing; another platform) it is not available and frames are
// presented as usual.
class DamagePresenter {
public:
    // Asked of the window's renderer once it is made (an OpenGL one has its context current then).
    DamagePresenter(SDL_Window& window, SDL_Renderer& renderer);

    bool available() const { return copy_ != nullptr || surface_; }
    // The frame's drawing is finished first. Rectangles are in the window's pixels, rows from the top.
    void present(std::span<const PixelRect> rects, int screenHeight);
    // What the window shows is not known to be the last frame presented (it was uncovered, shown again
    // or resized): the next frame is copied whole, whatever it drew again.
    void presentWholeNext() { whole_ = true; }

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                   int height);
    SDL_Window& window_;
    SDL_Renderer& renderer_;
    CopySubBuffer copy_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    // SDL's software renderer, drawing into the window's surface.
    bool surface_ = false;
    bool whole_ = true;
    std::vector<SDL_Rect> rects_;
};

} // namespace radarline
