#pragma once

#include "engine/math/Vec.h"
#include "engine/render/Color.h"
#include "engine/render/Picture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace radarline {

// What a frame shows, as vector primitives in screen pixels (origin bottom-left, y up, like touches).
// The engine fills it; a backend draws it in order. Nothing here knows about SDL.

enum class Blend { Alpha, Add };

struct DrawLine {
    Vec2 from;
    Vec2 to;
    float width = 1;
    Color color;
    Blend blend = Blend::Alpha;

    friend bool operator==(const DrawLine&, const DrawLine&) = default;
};

struct DrawCircle {
    Vec2 centre;
    float radius = 1;
    // 0 draws a filled disc.
    float width = 1;
    Color color;
    Blend blend = Blend::Alpha;

    friend bool operator==(const DrawCircle&, const DrawCircle&) = default;
};

struct DrawPolygon {
    std::vector<Vec2> points;
    bool filled = true;
    // Outline width when not filled; the outline is closed.
    float width = 1;
    Color color;
    Blend blend = Blend::Alpha;

    friend bool operator==(const DrawPolygon&, const DrawPolygon&) = default;
};

// Triangles fanned out from a centre to a rim, with a colour at each rim point that runs smoothly to the
// next: a graded wedge (the radar sweep's afterglow) drawn in one piece, with no seams between its
// parts. Each triangle's corner at the centre takes the colour of the rim point it starts from.
struct DrawGradientFan {
    Vec2 centre;
    std::vector<Vec2> rim;
    // One a rim point.
    std::vector<Color> colors;
    Blend blend = Blend::Alpha;

    friend bool operator==(const DrawGradientFan&, const DrawGradientFan&) = default;
};

struct DrawRect {
    Vec2 min;
    Vec2 max;
    Color fill{0, 0, 0, 0};
    Color border{0, 0, 0, 0};
    float borderWidth = 0;

    friend bool operator==(const DrawRect&, const DrawRect&) = default;
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Bottom, Middle, Top };

struct DrawText {
    std::string text;
    // The box the text is aligned in; text that does not fit may overflow it.
    Vec2 min;
    Vec2 max;
    // Line height in pixels.
    float size = 16;
    Color color;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Middle;
    bool bold = false;
    // Lines are broken to fit the box's width, at spaces where they can be.
    bool wrap = false;

    friend bool operator==(const DrawText&, const DrawText&) = default;
};

// A picture stretched over a rectangle, such as a video frame; `tint` multiplies its colours.
struct DrawImage {
    Vec2 min;
    Vec2 max;
    std::shared_ptr<const Picture> picture;
    Color tint{255, 255, 255, 255};

    friend bool operator==(const DrawImage&, const DrawImage&) = default;
};

// Equal images point at the same picture; what it holds is told by its serial (a video changes its
// picture in place). A mark of its own for an image without a picture.
inline std::uint64_t shownSerial(const DrawImage& image) {
    return image.picture ? image.picture->serial : ~std::uint64_t{0};
}

// The items between a DrawLayerBegin and its DrawLayerEnd are a picture that seldom changes (a scope's
// rings, a dial): a backend may keep it drawn in a texture and show that while the items stay equal,
// and must draw it as it would draw the items themselves. `key` tells the layers of one frame apart.
struct DrawLayerBegin {
    std::uint64_t key = 0;

    friend bool operator==(const DrawLayerBegin&, const DrawLayerBegin&) = default;
};
struct DrawLayerEnd {
    friend bool operator==(const DrawLayerEnd&, const DrawLayerEnd&) = default;
};

using DrawItem = std::variant<DrawLine, DrawCircle, DrawPolygon, DrawGradientFan, DrawRect, DrawText,
                              DrawImage, DrawLayerBegin, DrawLayerEnd>;

struct DrawList {
    Color clear{0, 0, 0, 255};
    std::vector<DrawItem> items;

    void clearAll() { items.clear(); }
    template <typename T> void add(T item) { items.emplace_back(std::move(item)); }
};

} // namespace radarline
