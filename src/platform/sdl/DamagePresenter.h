#pragma once

#include "engine/render/FrameDamage.h"

#include <SDL.h>

#include <span>

namespace radarline {

// Shows a frame drawn by changes by copying only the rectangles it drew again from the back buffer
// to the window, where OpenGL is a software rasteriser on X11 (Mesa's llvmpipe under a virtual
// display, a machine without a GPU): there presenting copies the whole frame through the CPU each
// time, though a battle changes a sixth of it. The back buffer is never swapped, so it keeps the last
// frame for the next one to draw over. Elsewhere (a GPU, which swaps for nothing; another platform)
// it is not available and frames are presented as usual.
class DamagePresenter {
public:
    // Asked of the window's renderer once its OpenGL context is current.
    DamagePresenter(SDL_Window& window, SDL_Renderer& renderer);

    bool available() const { return copy_ != nullptr; }
    // The frame's drawing is finished first. Rectangles are in the window's pixels, rows from the top.
    void present(std::span<const PixelRect> rects, int screenHeight);

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                   int height);
    SDL_Renderer& renderer_;
    CopySubBuffer copy_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
};

} // namespace radarline
