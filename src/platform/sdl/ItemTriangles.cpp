/*
 * Sorts out which kind of shape an item is, flips its points from y up to y down and hands them to
 * a ShapeTessellator that writes into the caller's mesh. The blend goes back to the caller, as the
 * mesh is not told of it. The point and colour buffers are refilled for each polygon or fan, so
 * one ItemTriangles serves one call at a time.
 */
#include "platform/sdl/ItemTriangles.h"

#include "platform/sdl/ShapeTessellator.h"

namespace radarline {

namespace {

SDL_Color toSdl(Color c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

} // namespace

std::optional<Blend> ItemTriangles::add(const DrawItem& item, float screenHeight, TriangleMesh& mesh) {
    // On a screen 720 high, y 100 becomes 620.
    auto flip = [screenHeight](Vec2 p) { return SDL_FPoint{p.x, screenHeight - p.y}; };
    ShapeTessellator shapes(mesh);
    if (const auto* line = std::get_if<DrawLine>(&item)) {
        shapes.line(flip(line->from), flip(line->to), line->width, toSdl(line->color));
        return line->blend;
    }
    if (const auto* circle = std::get_if<DrawCircle>(&item)) {
        // A width of zero or less means a filled circle, not an invisible outline.
        if (circle->width <= 0) {
            shapes.disc(flip(circle->centre), circle->radius, toSdl(circle->color));
        } else {
            shapes.ring(flip(circle->centre), circle->radius, circle->width, toSdl(circle->color));
        }
        return circle->blend;
    }
    if (const auto* polygon = std::get_if<DrawPolygon>(&item)) {
        points_.clear();
        for (Vec2 p : polygon->points) {
            points_.push_back(flip(p));
        }
        if (polygon->filled) {
            shapes.filledPolygon(points_, toSdl(polygon->color));
        } else {
            shapes.polyline(points_, PathEnds::Closed, polygon->width, toSdl(polygon->color));
        }
        return polygon->blend;
    }
    if (const auto* fan = std::get_if<DrawGradientFan>(&item)) {
        points_.clear();
        for (Vec2 p : fan->rim) {
            points_.push_back(flip(p));
        }
        colours_.clear();
        for (Color c : fan->colors) {
            colours_.push_back(toSdl(c));
        }
        shapes.gradientFan(flip(fan->centre), points_, colours_);
        return fan->blend;
    }
    if (const auto* rect = std::get_if<DrawRect>(&item)) {
        // The flip swaps top and bottom: min, the lower corner before it, arrives with the larger
        // y.
        shapes.rect(flip(rect->min), flip(rect->max), toSdl(rect->fill), toSdl(rect->border),
                    rect->borderWidth);
        return Blend::Alpha;
    }
    return std::nullopt;
}

} // namespace radarline
