#pragma once

#include "engine/platform/Renderer.h"
#include "engine/render/FrameDamage.h"

#include <span>
#include <vector>

namespace radarline {

// What the window's runner asks of whatever draws its frames: SDL's renderer (OpenGL, or SDL's own
// software one) or the game's own rasteriser into the window's image.
class WindowRenderer : public Renderer {
public:
    virtual bool textAvailable() const = 0;
    // Draws again only the parts of the screen that changed since the last frame (see FrameDamage),
    // where the screen is known to keep the last frame.
    virtual void redrawChangesOnly() = 0;
    virtual bool redrawsChangesOnly() const = 0;
    // Called after a frame is drawn (and captured) and before it is presented.
    virtual void markFrame() = 0;
    // What the screen holds is unknown (its buffers were reset): the next frame is drawn whole.
    virtual void forgetShown() = 0;
    // The parts the last frame drew again: the whole screen when it was drawn whole.
    virtual const std::vector<PixelRect>& lastDamage() const = 0;
    // The pixels each of the last frame's items can touch, one an item, while drawing by changes.
    virtual std::span<const PixelRect> lastBounds() const = 0;
};

} // namespace radarline
