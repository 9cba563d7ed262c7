/*
 * Finds the screen rectangle an item may touch: its points are gathered in a box, which is then
 * grown by a margin for the item's kind, flipped to y down and clipped to the screen.
 */
#include "platform/sdl/ItemBounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace radarline {

namespace {

// A stroke's corner may reach out to four times its half width (the miter limit), plus its fringe.
float strokeReach(float width) {
    // Widths under 1 count as 1: a width of 3 reaches 10 pixels, a width of 0 reaches 6.
    return 4 * (std::max(width, 1.0f) / 2 + 1);
}

// Starts inside out, with the minimum above the maximum, so the first point sets all four sides
// and a box without points can be told apart.
class Box {
public:
    void add(Vec2 p) {
        minX_ = std::min(minX_, p.x);
        maxX_ = std::max(maxX_, p.x);
        minY_ = std::min(minY_, p.y);
        maxY_ = std::max(maxY_, p.y);
        // Kept as a flag because std::min and std::max, called in this order, pass over a NaN and
        // the box would not show it.
        finite_ = finite_ && std::isfinite(p.x) && std::isfinite(p.y);
    }
    void add(std::span<const Vec2> points) {
        for (Vec2 p : points) {
            add(p);
        }
    }
    // Grown by `pad` each side, in whole pixels of a screen `height` high, y down.
    PixelRect pixels(float pad, int width, int height) const {
        if (!finite_ || !std::isfinite(pad)) {
            return {0, 0, width, height};
        }
        if (minX_ > maxX_) {
            return {};
        }
        const auto h = static_cast<float>(height);
        // Out of int's reach is off the screen: held to a little beyond it either way.
        auto whole = [width, height](float v) {
            const float limit = static_cast<float>(std::max(width, height)) * 4 + 16;
            return static_cast<int>(std::clamp(v, -limit, limit));
        };
        // Rounded outwards on every side. Flipping y swaps the edges: on a screen 100 high, y from
        // 10 to 20 with a pad of 2 gives rows 78 to 92.
        return PixelRect{whole(std::floor(minX_ - pad)), whole(std::floor(h - maxY_ - pad)),
                         whole(std::ceil(maxX_ + pad)), whole(std::ceil(h - minY_ + pad))}
            .clipped(width, height);
    }

private:
    float minX_ = std::numeric_limits<float>::infinity();
    float maxX_ = -std::numeric_limits<float>::infinity();
    float minY_ = std::numeric_limits<float>::infinity();
    float maxY_ = -std::numeric_limits<float>::infinity();
    bool finite_ = true;
};

} // namespace

PixelRect itemBounds(const DrawItem& item, int screenWidth, int screenHeight) {
    Box box;
    float pad = 0;
    if (const auto* line = std::get_if<DrawLine>(&item)) {
        box.add(line->from);
        box.add(line->to);
        pad = std::max(line->width, 1.0f) / 2 + 2;
    } else if (const auto* circle = std::get_if<DrawCircle>(&item)) {
        box.add(circle->centre);
        // The box holds just the centre, so the pad carries the radius: radius 10 gives 15 with a
        // width of 2, and 12 with a width of 0.
        pad = circle->radius + (circle->width > 0 ? circle->width + 3 : 2);
    } else if (const auto* polygon = std::get_if<DrawPolygon>(&item)) {
        box.add(polygon->points);
        pad = polygon->filled ? 2 : strokeReach(polygon->width) + 1;
    } else if (const auto* fan = std::get_if<DrawGradientFan>(&item)) {
        box.add(fan->centre);
        box.add(fan->rim);
        pad = 1;
    } else if (const auto* rect = std::get_if<DrawRect>(&item)) {
        box.add(rect->min);
        box.add(rect->max);
        pad = 2;
    } else if (const auto* image = std::get_if<DrawImage>(&item)) {
        box.add(image->min);
        box.add(image->max);
        pad = 1;
    }
    // An item matched by no branch has added no points, and so comes out empty.
    return box.pixels(pad, screenWidth, screenHeight);
}

} // namespace radarline
