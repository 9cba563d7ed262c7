#pragma once

#include "engine/math/Vec.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace radarline {

// The vector art of a ShapeRenderer, in its object's local units. Positions and radii follow the
// object's world placement (rotation and scale included) and the camera's zoom; line widths are in
// screen pixels unless the renderer says otherwise, so lines stay crisp at any zoom.

struct ShapeStyle {
    Color color{0, 255, 0, 255};
    float width = 1;
    Blend blend = Blend::Alpha;
};

struct LineShape {
    Vec2 from;
    Vec2 to;
    ShapeStyle style;
};

struct PolylineShape {
    std::vector<Vec2> points;
    // Joins the last point back to the first.
    bool closed = false;
    ShapeStyle style;
};

// A circle outline, or a filled disc.
struct CircleShape {
    Vec2 centre;
    float radius = 1;
    bool filled = false;
    ShapeStyle style;
};

// Filled polygons should be convex (or star-shaped about their first point): backends fill them as
// a fan.
struct PolygonShape {
    std::vector<Vec2> points;
    bool filled = true;
    ShapeStyle style;
};

// A part of a disc or ring between two angles (degrees, counter-clockwise from the local x axis). Filled:
// a wedge (or ring piece when innerRadius > 0); outline: the arc alone. With `toColor`, the colour runs
// from style.color at `fromDegrees` to `toColor` at `toDegrees` — the radar sweep's fading afterglow.
struct SectorShape {
    Vec2 centre;
    float radius = 1;
    float innerRadius = 0;
    float fromDegrees = 0;
    float toDegrees = 90;
    bool filled = true;
    std::optional<Color> toColor;
    ShapeStyle style;
};

// Text anchored at a local point. It stays upright whatever the object's rotation (a tag letter beside
// a turning aircraft); `size` is the line height in world units and follows the zoom, never drawn under
// the screen's smallest readable text (Screen::minTextPixels).
struct TextShape {
    Vec2 position;
    std::string text;
    float size = 1;
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Middle;
    bool bold = false;
    ShapeStyle style;
};

using Shape = std::variant<LineShape, PolylineShape, CircleShape, PolygonShape, SectorShape, TextShape>;

// Makers for the usual shapes, so scene code reads as what it draws.
namespace shapes {

inline ShapeStyle style(Color color, float width = 1, Blend blend = Blend::Alpha) {
    return {color, width, blend};
}

inline LineShape line(Vec2 from, Vec2 to, ShapeStyle look = {}) {
    return {from, to, look};
}
inline PolylineShape polyline(std::vector<Vec2> points, ShapeStyle look = {}) {
    return {std::move(points), false, look};
}
inline PolylineShape loop(std::vector<Vec2> points, ShapeStyle look = {}) {
    return {std::move(points), true, look};
}
inline CircleShape circle(Vec2 centre, float radius, ShapeStyle look = {}) {
    return {centre, radius, false, look};
}
inline CircleShape disc(Vec2 centre, float radius, ShapeStyle look = {}) {
    return {centre, radius, true, look};
}
inline PolygonShape polygon(std::vector<Vec2> points, ShapeStyle look = {}) {
    return {std::move(points), true, look};
}
inline PolygonShape outline(std::vector<Vec2> points, ShapeStyle look = {}) {
    return {std::move(points), false, look};
}
inline SectorShape sector(Vec2 centre, float radius, float fromDegrees, float toDegrees, ShapeStyle look = {},
                          std::optional<Color> toColor = std::nullopt) {
    return {centre, radius, 0, fromDegrees, toDegrees, true, toColor, look};
}
inline SectorShape arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, ShapeStyle look = {}) {
    return {centre, radius, 0, fromDegrees, toDegrees, false, std::nullopt, look};
}
inline TextShape text(Vec2 position, std::string content, float size, ShapeStyle look = {},
                      HAlign hAlign = HAlign::Centre, VAlign vAlign = VAlign::Middle) {
    return {position, std::move(content), size, hAlign, vAlign, false, look};
}

} // namespace shapes

} // namespace radarline
