#pragma once

#include "engine/display/Screen.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"

namespace radarline {

class Camera;

// What a world drawable draws with: the camera's world-to-screen map, a test for what is far off
// screen, and the list it appends screen primitives to.
class WorldPainter {
public:
    WorldPainter(const Camera& camera, const Screen& screen, DrawList& list);

    const Affine2& worldToScreen() const { return worldToScreen_; }
    // Pixels per world unit at the current zoom.
    float pixelsPerUnit() const { return worldToScreen_.meanScale(); }

    // False when a screen box lies wholly outside the screen and its margin, so drawing it would show
    // nothing. The margin keeps wide lines and glow near the edges.
    bool onScreen(Vec2 min, Vec2 max) const;
    static constexpr float kCullMargin = 32;
    // The smallest line height a text in the world is drawn at, in pixels, however far it is zoomed out.
    float minTextPixels() const { return screen_.minTextPixels(); }

    template <typename T> void add(T item) { list_->add(std::move(item)); }

private:
    Affine2 worldToScreen_;
    Screen screen_;
    DrawList* list_;
};

// The screen box around points, grown by `pad` on every side.
struct ScreenBox {
    Vec2 min{1e30f, 1e30f};
    Vec2 max{-1e30f, -1e30f};

    void include(Vec2 p) {
        min = {p.x < min.x ? p.x : min.x, p.y < min.y ? p.y : min.y};
        max = {p.x > max.x ? p.x : max.x, p.y > max.y ? p.y : max.y};
    }
    void grow(float pad) {
        min = min - Vec2{pad, pad};
        max = max + Vec2{pad, pad};
    }
};

} // namespace radarline
