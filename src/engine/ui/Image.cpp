/*
 * Turns a shape and its settings into draw items for one frame. paint settles colours and pixel
 * sizes first, then branches by shape: rounded rectangles and polygons both become point lists
 * through outlinePoints, and a partly filled ring becomes short strokes. Nothing is kept between
 * calls, so changed settings show at the next paint.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace radarline {

namespace {

// Six steps per quarter turn are 15 degrees each and give seven points per corner, 28 in all.
constexpr int kArcSegments = 6;
constexpr float kQuarterTurn = 1.57079632679f;

std::vector<Vec2> roundedCorners(const Rect& rect, float radius) {
    // The limit keeps neighbouring arcs from crossing: radius 30 on a 100 by 40 rectangle becomes
    // 20, which rounds the short ends fully. Width and height must not be negative, as clamp needs
    // an upper bound of at least 0.
    const float r = std::clamp(radius, 0.0f, std::min(rect.width(), rect.height()) * 0.5f);
    // Corner centres counter-clockwise from the lower-right, each with the angle its arc starts at.
    const Vec2 centres[4] = {{rect.max.x - r, rect.min.y + r},
                             {rect.max.x - r, rect.max.y - r},
                             {rect.min.x + r, rect.max.y - r},
                             {rect.min.x + r, rect.min.y + r}};
    std::vector<Vec2> points;
    points.reserve(4 * (kArcSegments + 1));
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 starts at -90 degrees and ends at 0, where corner 1 takes over; each corner
        // turns a quarter further.
        const float start = (static_cast<float>(corner) - 1) * kQuarterTurn;
        // Both ends of the arc are included. The straight sides come from joining one corner's
        // last point to the next corner's first.
        for (int s = 0; s <= kArcSegments; ++s) {
            const float angle = start + kQuarterTurn * static_cast<float>(s) / kArcSegments;
            points.push_back(
                {centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)});
        }
    }
    return points;
}

// A part of a ring, clockwise from the top, as short strokes fine enough to look round.
void addArc(DrawList& out, const DrawCircle& ring, float fraction) {
    constexpr int kSegmentsPerTurn = 72;
    // Rounded up so that a tiny fraction still gets a stroke: 0.25 gives 18 strokes of 5 degrees,
    // 0.01 gives one, and 0 gives none.
    const int segments = static_cast<int>(std::ceil(fraction * kSegmentsPerTurn));
    const float sweep = fraction * 4 * kQuarterTurn;
    auto pointAt = [&](float t) {
        // A quarter turn points straight up, and subtracting from it runs clockwise: a fraction of
        // 0.25 ends at angle 0, on the right.
        const float angle = kQuarterTurn - sweep * t;
        return Vec2{ring.centre.x + ring.radius * std::cos(angle),
                    ring.centre.y + ring.radius * std::sin(angle)};
    };
    for (int s = 0; s < segments; ++s) {
        // Both ends come from the index and not from a running sum, so each stroke starts exactly
        // where the previous one ended.
        const float t0 = static_cast<float>(s) / static_cast<float>(segments);
        const float t1 = static_cast<float>(s + 1) / static_cast<float>(segments);
        out.add(DrawLine{pointAt(t0), pointAt(t1), ring.width, ring.color, ring.blend});
    }
}

} // namespace

std::vector<Vec2> Image::outlinePoints(const Rect& rect, float scale) const {
    if (shape == ImageShape::Rounded) {
        return roundedCorners(rect, cornerRadius * scale);
    }
    if (shape == ImageShape::Polygon) {
        std::vector<Vec2> result;
        result.reserve(points.size());
        for (Vec2 p : points) {
            result.push_back(rect.at(p));
        }
        return result;
    }
    // The remaining shapes get the rectangle's four corners, counter-clockwise from the lower
    // left.
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

void Image::paint(const UiPaintState& state, DrawList& out) const {
    const Color fill = state.dimmed ? UiStyle::dimmed(color) : color;
    const Color outline = state.dimmed ? UiStyle::dimmed(outlineColor) : outlineColor;
    const float outlinePixels = outlineWidth * state.scale;
    const Rect& rect = state.rect;

    switch (shape) {
    case ImageShape::Rectangle: {
        DrawRect item;
        item.min = rect.min;
        item.max = rect.max;
        item.fill = fill;
        if (outlinePixels > 0) {
            item.border = outline;
            item.borderWidth = outlinePixels;
        }
        out.add(item);
        return;
    }
    case ImageShape::Circle:
    case ImageShape::Ring: {
        const float radius = std::min(rect.width(), rect.height()) * 0.5f;
        DrawCircle item;
        item.centre = rect.centre();
        item.radius = radius;
        // Width 0 means a filled disc, so a ring keeps at least one pixel: a width of 4 at scale
        // 0.2 would be 0.8 and is raised to 1.
        item.width = shape == ImageShape::Ring ? std::max(ringWidth * state.scale, 1.0f) : 0;
        item.color = fill;
        // A full ring is a single item. A negative fraction counts as 0 and draws no strokes,
        // though the outline below is a whole circle at any fraction.
        if (shape == ImageShape::Ring && ringFraction < 1) {
            addArc(out, item, std::max(ringFraction, 0.0f));
        } else {
            out.add(item);
        }
        if (outlinePixels > 0) {
            out.add(DrawCircle{rect.centre(), radius, outlinePixels, outline, Blend::Alpha});
        }
        return;
    }
    case ImageShape::Rounded:
    case ImageShape::Polygon: {
        std::vector<Vec2> corners = outlinePoints(rect, state.scale);
        // Fewer than three points enclose no area, as with a polygon whose points were not set.
        if (corners.size() < 3) {
            return;
        }
        // The fill goes first so that the outline lies over it. It takes a copy of the corners
        // because the outline still needs them.
        if (outlinePixels > 0) {
            out.add(DrawPolygon{corners, true, 1, fill, Blend::Alpha});
            out.add(DrawPolygon{std::move(corners), false, outlinePixels, outline, Blend::Alpha});
        } else {
            out.add(DrawPolygon{std::move(corners), true, 1, fill, Blend::Alpha});
        }
        return;
    }
    }
}

} // namespace radarline
