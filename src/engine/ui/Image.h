#pragma once

#include "engine/math/Vec.h"
#include "engine/render/Color.h"
#include "engine/ui/UiStyle.h"
#include "engine/ui/UiWidget.h"

#include <vector>

namespace radarline {

enum class ImageShape { Rectangle, Rounded, Circle, Ring, Polygon };

// A flat shape filling its rectangle: the game draws its icons and frames as vector shapes rather than
// picture files. Circles and rings fit the shorter side of the rectangle, centred.
class Image : public ComponentOf<Image, UiWidget> {
public:
    ImageShape shape = ImageShape::Rectangle;
    Color color = UiStyle::text;
    // Rounded: corner radius in reference units (at most half the shorter side).
    float cornerRadius = 12;
    // Ring: line width in reference units.
    float ringWidth = 4;
    // Ring: how much of it is drawn, 0 to 1, clockwise from the top, as a gauge fills (a button's
    // reload). 1 draws the whole ring.
    float ringFraction = 1;
    // Polygon: the corners in the rectangle's normalised coordinates, (0,0) lower-left to (1,1) upper-right,
    // e.g. {{0,0},{1,0},{0.5f,1}} for a warning triangle.
    std::vector<Vec2> points;
    // An outline around the shape; none when its width is 0.
    Color outlineColor = UiStyle::buttonOutline;
    float outlineWidth = 0;

    Image() = default;
    explicit Image(ImageShape s, Color c = UiStyle::text) : shape(s), color(c) {}
    Image(const Image&) = default;

    // The shape's outline in screen pixels, for rounded rectangles and polygons.
    std::vector<Vec2> outlinePoints(const Rect& rect, float scale) const;

    void paint(const UiPaintState& state, DrawList& out) const override;
};

} // namespace radarline
