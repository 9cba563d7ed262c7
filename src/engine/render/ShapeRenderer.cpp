/*
 * Turns the shapes of one renderer into screen primitives on the painter's draw list. Each draw
 * works out a single alpha and a single local-to-screen map, then hands both to a short-lived
 * emitter that is visited with each shape in turn. For each kind of shape the emitter drops what
 * cannot show, maps the rest to pixels, tests a rough box against the screen and only then appends
 * items. Nothing is kept between draws, so changes to the shapes, the transform or the camera show
 * at the next one.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/render/ColorMix.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace radarline {

namespace {

// Works in local units, before the screen map, so a sector's rim follows the object's rotation and
// any uneven scale. With radius 2, 90 degrees gives the point 2 above the centre on the local y
// axis.
Vec2 onCircle(Vec2 centre, float radius, float degrees) {
    const float radians = degrees * kDegToRad;
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

// Draws one renderer's shapes with a fixed local-to-screen map and alpha.
class ShapeEmitter {
public:
    // One mean scale stands for both axes wherever a single length is needed: circle radii, text
    // size, world line widths and culling boxes. An unevenly scaled object therefore still shows
    // its circles round.
    ShapeEmitter(WorldPainter& painter, const Affine2& toScreen, float alpha, LineUnits units)
        : painter_(painter), toScreen_(toScreen), alpha_(alpha), scale_(toScreen.meanScale()), units_(units) {
    }

    void operator()(const LineShape& s) {
        const Vec2 a = toScreen_.apply(s.from);
        const Vec2 b = toScreen_.apply(s.to);
        const float width = widthOf(s.style);
        if (width <= 0 || !visible({a, b}, width)) {
            return;
        }
        painter_.add(DrawLine{a, b, width, colour(s.style.color), s.style.blend});
    }

    void operator()(const PolylineShape& s) {
        const float width = widthOf(s.style);
        if (s.points.size() < 2 || width <= 0) {
            return;
        }
        const std::vector<Vec2> points = mapped(s.points);
        if (!visible(points, width)) {
            return;
        }
        const Color c = colour(s.style.color);
        // Each segment is its own item, so n points give n - 1 lines, plus one when closed.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            painter_.add(DrawLine{points[i], points[i + 1], width, c, s.style.blend});
        }
        // With two points the closing line would retrace the only segment and blend the same
        // pixels twice.
        if (s.closed && points.size() > 2) {
            painter_.add(DrawLine{points.back(), points.front(), width, c, s.style.blend});
        }
    }

    void operator()(const CircleShape& s) {
        const Vec2 centre = toScreen_.apply(s.centre);
        const float radius = s.radius * scale_;
        // The item has no filled flag here: a disc is sent as width 0. An outline whose width
        // comes to 0 or less must therefore be dropped below, or it would pass for a disc.
        const float width = s.filled ? 0.0f : widthOf(s.style);
        if (radius <= 0 || (!s.filled && width <= 0)) {
            return;
        }
        ScreenBox box;
        box.include(centre);
        box.grow(radius + width);
        if (!painter_.onScreen(box.min, box.max)) {
            return;
        }
        painter_.add(DrawCircle{centre, radius, width, colour(s.style.color), s.style.blend});
    }

    void operator()(const PolygonShape& s) {
        const float width = s.filled ? 0.0f : widthOf(s.style);
        // A fill needs three points to enclose an area, an outline only two. Line width is ignored
        // for a fill, so a style width of 0 does not hide it.
        if (s.points.size() < (s.filled ? 3u : 2u) || (!s.filled && width <= 0)) {
            return;
        }
        std::vector<Vec2> points = mapped(s.points);
        if (!visible(points, width)) {
            return;
        }
        DrawPolygon polygon;
        polygon.points = std::move(points);
        polygon.filled = s.filled;
        polygon.width = s.filled ? 1.0f : width;
        polygon.color = colour(s.style.color);
        polygon.blend = s.style.blend;
        painter_.add(std::move(polygon));
    }

    void operator()(const SectorShape& s) {
        // The sign is kept, so the sweep runs clockwise when toDegrees is the smaller: 350 to 10
        // covers 340 degrees backwards, not 20 forwards. More than a turn is cut to one, and equal
        // angles draw nothing.
        const float span = std::clamp(s.toDegrees - s.fromDegrees, -360.0f, 360.0f);
        const float width = s.filled ? 0.0f : widthOf(s.style);
        if (s.radius <= 0 || span == 0 || (!s.filled && width <= 0)) {
            return;
        }
        ScreenBox box;
        // The box takes in the whole disc whatever the angles are, which spares working out the
        // extent of the arc.
        box.include(toScreen_.apply(s.centre));
        box.grow(s.radius * scale_ + width);
        if (!painter_.onScreen(box.min, box.max)) {
            return;
        }
        // Rounded up, and at least one: 90 degrees takes 18 segments, 91 takes 19. The points
        // number one more than the segments, as both ends are included.
        const int segments =
            std::max(1, static_cast<int>(std::ceil(std::fabs(span) / 360.0f *
                                                   static_cast<float>(ShapeRenderer::kSegmentsPerTurn))));
        std::vector<Vec2> outer(static_cast<std::size_t>(segments) + 1);
        std::vector<Vec2> inner(outer.size());
        // The early return above guarantees a positive radius, which keeps the clamp's bounds in
        // order.
        const float innerRadius = std::clamp(s.innerRadius, 0.0f, s.radius);
        for (int i = 0; i <= segments; ++i) {
            const float angle = s.fromDegrees + span * static_cast<float>(i) / static_cast<float>(segments);
            outer[static_cast<std::size_t>(i)] = toScreen_.apply(onCircle(s.centre, s.radius, angle));
            inner[static_cast<std::size_t>(i)] = toScreen_.apply(onCircle(s.centre, innerRadius, angle));
        }
        const Vec2 centre = toScreen_.apply(s.centre);
        const Color from = s.style.color;
        const Color to = s.toColor.value_or(from);
        // An end colour equal to the start counts as plain, so it takes the cheaper ungraded path.
        const bool graded = s.toColor.has_value() && *s.toColor != from;

        if (!s.filled) {
            for (std::size_t i = 0; i + 1 < outer.size(); ++i) {
                const Color c = graded ? segmentColour(from, to, i, segments) : colour(from);
                painter_.add(DrawLine{outer[i], outer[i + 1], width, c, s.style.blend});
            }
            return;
        }
        if (!graded && innerRadius == 0) {
            // Few big wedges: each at most a quarter turn, so each is convex.
            const std::size_t perWedge = static_cast<std::size_t>(ShapeRenderer::kSegmentsPerTurn / 4);
            // Neighbouring wedges share a rim point, so no gap opens between them. 100 degrees has
            // 20 segments: the first wedge takes points 0 to 18, the second 18 to 20.
            for (std::size_t start = 0; start + 1 < outer.size(); start += perWedge) {
                DrawPolygon wedge;
                wedge.points.push_back(centre);
                const std::size_t end = std::min(start + perWedge, outer.size() - 1);
                wedge.points.insert(wedge.points.end(), outer.begin() + static_cast<std::ptrdiff_t>(start),
                                    outer.begin() + static_cast<std::ptrdiff_t>(end) + 1);
                wedge.color = colour(from);
                wedge.blend = s.style.blend;
                painter_.add(std::move(wedge));
            }
            return;
        }
        if (graded && innerRadius == 0) {
            DrawGradientFan fan;
            fan.centre = centre;
            fan.rim = outer;
            // One colour per rim point, so colors and rim keep the same length.
            for (std::size_t i = 0; i < outer.size(); ++i) {
                fan.colors.push_back(segmentColour(from, to, i, segments));
            }
            fan.blend = s.style.blend;
            painter_.add(std::move(fan));
            return;
        }
        // Ring pieces go out one per segment, each in one flat colour, so a graded ring changes in
        // small steps.
        for (std::size_t i = 0; i + 1 < outer.size(); ++i) {
            DrawPolygon piece;
            if (innerRadius == 0) {
                piece.points = {centre, outer[i], outer[i + 1]};
            } else {
                // The corners go round the piece; swapping the last two would make its edges
                // cross.
                piece.points = {inner[i], outer[i], outer[i + 1], inner[i + 1]};
            }
            piece.color = graded ? segmentColour(from, to, i, segments) : colour(from);
            piece.blend = s.style.blend;
            painter_.add(std::move(piece));
        }
    }

    void operator()(const TextShape& s) {
        const Vec2 anchor = toScreen_.apply(s.position);
        // Tested before the minimum size is applied, so text scaled to nothing stays hidden
        // instead of growing to the minimum. The negated form also rejects NaN.
        if (s.text.empty() || !(s.size * scale_ > 0)) {
            return;
        }
        // An aircraft's tag letter or a hint is read as the interface is: never under 12 dp.
        const float size = std::max(s.size * scale_, painter_.minTextPixels());
        // A generous guess of the text's extent; only used to drop text far off screen.
        ScreenBox box;
        box.include(anchor);
        // The length counts bytes, not letters. Three bytes at size 12 reach 48 pixels each way,
        // which covers any alignment.
        box.grow(size * (1.0f + static_cast<float>(s.text.size())));
        if (!painter_.onScreen(box.min, box.max)) {
            return;
        }
        // An empty box at the anchor: the alignment puts the text's left edge, centre or right edge
        // (and bottom, middle or top) on it.
        painter_.add(
            DrawText{s.text, anchor, anchor, size, colour(s.style.color), s.hAlign, s.vAlign, s.bold, false});
    }

private:
    // World widths grow with the object and zoom: 0.5 at 40 pixels per unit gives 20 pixels.
    float widthOf(const ShapeStyle& style) const {
        return units_ == LineUnits::Pixels ? style.width : style.width * scale_;
    }
    // Each colour sent out passes through here, directly or by way of segmentColour, so the
    // renderer's alpha and glow reach all kinds of shape.
    Color colour(Color c) const { return c.withAlpha(alpha_); }
    // Samples the middle of a segment: with 4 segments the first mixes at 0.125 and the last at
    // 0.875.
    Color segmentColour(Color from, Color to, std::size_t index, int segments) const {
        const float t = (static_cast<float>(index) + 0.5f) / static_cast<float>(segments);
        return colour(mixColor(from, to, t));
    }
    std::vector<Vec2> mapped(const std::vector<Vec2>& local) const {
        std::vector<Vec2> out;
        out.reserve(local.size());
        for (Vec2 p : local) {
            out.push_back(toScreen_.apply(p));
        }
        return out;
    }
    // Expects screen points. With none, the box stays inside out and counts as off screen.
    bool visible(const std::vector<Vec2>& points, float width) const {
        ScreenBox box;
        for (Vec2 p : points) {
            box.include(p);
        }
        box.grow(width);
        return painter_.onScreen(box.min, box.max);
    }

    WorldPainter& painter_;
    Affine2 toScreen_;
    float alpha_;
    float scale_;
    LineUnits units_;
};

} // namespace

// Only alpha is clamped, and before the glow is applied: alpha 1.5 with a glow of 0.5 gives 0.5,
// not 0.75.
float ShapeRenderer::effectiveAlpha() const {
    const float glow = glowFrom != nullptr ? glowFrom->lit() : 1.0f;
    return std::clamp(alpha, 0.0f, 1.0f) * glow;
}

void ShapeRenderer::draw(WorldPainter& painter) const {
    const float shown = effectiveAlpha();
    // Written so that a NaN alpha also draws nothing.
    if (!(shown > 0) || shapes.empty()) {
        return;
    }
    const Transform& transform = owner().transform();
    // The plane of play is z = 0: a rotation out of it foreshortens the art, and z is dropped.
    const Quat rotation = transform.rotation();
    const Vec3 scale = transform.lossyScale();
    // The columns are the local axes scaled first, then rotated. An x scale of 2 tilted 60 degrees
    // about y leaves an x column of length 1.
    const Affine2 toWorld =
        Affine2::fromBasis(transform.position().xy(), rotation.rotate({scale.x, 0, 0}).xy(),
                           rotation.rotate({0, scale.y, 0}).xy());
    // The object's placement applies first, then the camera's map.
    ShapeEmitter emit(painter, Affine2::compose(toWorld, painter.worldToScreen()), shown, lineUnits);
    // Items join the list in the order of the vector. A new alternative in Shape needs its own
    // call operator in the emitter, or this does not compile.
    for (const Shape& shape : shapes) {
        std::visit(emit, shape);
    }
}

} // namespace radarline
