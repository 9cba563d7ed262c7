/*
 * Draws the visible drawables of the live objects through the main camera into a private draw
 * list, then reduces its items to simple coloured pieces. All of that happens once, in the
 * constructor; the queries afterwards only read. Texts and pieces both remember their index in
 * that one list, which is how a query can be limited to what was drawn before a given text.
 */
#include "app/DumpWorldBehind.h"

#include "app/DumpContrast.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldDrawable.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace radarline {

namespace {

// Needs at least one point, as it starts from the first. The pad is half a stroke's width: a line
// from (10, 20) to (30, 20) of width 4 gives the box (8, 18) to (32, 22).
Rect boxOf(const std::vector<Vec2>& points, float pad) {
    Rect box{points.front(), points.front()};
    for (Vec2 p : points) {
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return {{box.min.x - pad, box.min.y - pad}, {box.max.x + pad, box.max.y + pad}};
}

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

DumpWorldBehind::DumpWorldBehind(const Scene& scene, const Screen& screen) {
    const Camera* camera = mainCamera(scene);
    // Without a camera there are no pieces and no texts, and every range is the default opaque
    // black at both ends.
    if (camera == nullptr) {
        return;
    }
    clear_ = camera->background;
    // Everything else is blended over this colour, so it has to be opaque whatever alpha the
    // camera's background has.
    clear_.a = 255;
    // The drawables in the order the render system draws them.
    std::vector<const WorldDrawable*> drawables;
    for (const SceneObject* object : scene.objects()) {
        if (!object->isLive()) {
            continue;
        }
        for (const auto& component : object->components()) {
            if (const auto* drawable = dynamic_cast<const WorldDrawable*>(component.get());
                drawable != nullptr && drawable->visible) {
                drawables.push_back(drawable);
            }
        }
    }
    // Stable, so drawables of equal order keep the order in which the scene lists them.
    std::stable_sort(drawables.begin(), drawables.end(), [](const WorldDrawable* a, const WorldDrawable* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    DrawList list;
    WorldPainter painter(*camera, screen, list);
    worldToScreen_ = painter.worldToScreen();
    for (const WorldDrawable* drawable : drawables) {
        // The items from here to the list's end are this drawable's own, which is what ties a text
        // to its object. Several drawables on one object add to the same entry.
        const std::size_t first = list.items.size();
        drawable->draw(painter);
        for (std::size_t i = first; i < list.items.size(); ++i) {
            if (const auto* text = std::get_if<DrawText>(&list.items[i]);
                text != nullptr && !text->text.empty()) {
                texts_[&drawable->owner()].push_back({*text, i});
            }
        }
    }
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        add(list.items[i], i);
    }
}

const std::vector<DumpWorldBehind::Text>& DumpWorldBehind::textsOf(const SceneObject& object) const {
    // Gives objects without texts something lasting to refer to, since the result is a reference.
    static const std::vector<Text> kNone;
    const auto it = texts_.find(&object);
    return it != texts_.end() ? it->second : kNone;
}

// Reduces one item to a box or ring with a single colour. Slanted lines and polygons count over
// their whole bounding box. Only pieces marked as filling can later lower the darkest colour.
void DumpWorldBehind::add(const DrawItem& item, std::size_t order) {
    Piece piece;
    piece.order = order;
    if (const auto* line = std::get_if<DrawLine>(&item)) {
        piece.box = boxOf({line->from, line->to}, line->width / 2);
        piece.color = line->color;
        piece.blend = line->blend;
    } else if (const auto* circle = std::get_if<DrawCircle>(&item)) {
        piece.round = true;
        piece.centre = circle->centre;
        // A positive width means an outline: radius 10 and width 4 make a ring from 8 to 12.
        // Otherwise it is a full disc from 0 to 10. The clamp keeps the inner radius from going
        // negative when half the stroke is wider than the radius.
        piece.inner = circle->width > 0 ? std::max(0.0f, circle->radius - circle->width / 2) : 0;
        piece.outer = circle->radius + (circle->width > 0 ? circle->width / 2 : 0);
        piece.color = circle->color;
        piece.blend = circle->blend;
        piece.fills = circle->width <= 0;
    } else if (const auto* polygon = std::get_if<DrawPolygon>(&item);
               polygon != nullptr && !polygon->points.empty()) {
        piece.box = boxOf(polygon->points, polygon->filled ? 0 : polygon->width / 2);
        piece.color = polygon->color;
        piece.blend = polygon->blend;
        piece.fills = polygon->filled;
    } else if (const auto* fan = std::get_if<DrawGradientFan>(&item);
               fan != nullptr && !fan->colors.empty()) {
        // A sweep: over the disc it turns in, at its brightest.
        piece.round = true;
        piece.centre = fan->centre;
        for (Vec2 p : fan->rim) {
            piece.outer = std::max(piece.outer, distance(p, fan->centre));
        }
        // Colours are compared as they look over the clear colour, because a bright but nearly
        // transparent one may show less than a duller, denser one.
        piece.color = *std::max_element(fan->colors.begin(), fan->colors.end(), [this](Color a, Color b) {
            return dump_contrast::luminance(dump_contrast::over(a, clear_)) <
                   dump_contrast::luminance(dump_contrast::over(b, clear_));
        });
        piece.blend = fan->blend;
    } else if (const auto* rect = std::get_if<DrawRect>(&item)) {
        piece.box = {rect->min, rect->max};
        // The border's colour stands in only when the fill is fully transparent, and then the
        // piece does not count as filling.
        piece.color = rect->fill.a > 0 ? rect->fill : rect->border;
        piece.fills = rect->fill.a > 0;
    } else {
        // Text and pictures in the world: none lies under a text.
        return;
    }
    if (piece.color.a > 0) {
        pieces_.push_back(piece);
    }
}

bool DumpWorldBehind::touches(const Piece& piece, const Rect& area) const {
    if (!piece.round) {
        return piece.box.min.x < area.max.x && area.min.x < piece.box.max.x && piece.box.min.y < area.max.y &&
               area.min.y < piece.box.max.y;
    }
    const Vec2 nearest{std::clamp(piece.centre.x, area.min.x, area.max.x),
                       std::clamp(piece.centre.y, area.min.y, area.max.y)};
    const float far = std::max({distance(piece.centre, area.min), distance(piece.centre, area.max),
                                distance(piece.centre, {area.min.x, area.max.y}),
                                distance(piece.centre, {area.max.x, area.min.y})});
    return distance(piece.centre, nearest) < piece.outer && far > piece.inner;
}

// The brightest colour builds up through all touching pieces in draw order, while the darkest is
// the least luminous single filling piece laid alone over the clear colour, or the clear colour
// itself.
DumpWorldBehind::Range DumpWorldBehind::within(const Rect& area, std::size_t before) const {
    Range range{clear_, clear_};
    float darkest = dump_contrast::luminance(clear_);
    for (const Piece& piece : pieces_) {
        // The item at `before` is itself left out: for a text at index 5, items 0 to 4 count.
        if (piece.order >= before || !touches(piece, area)) {
            continue;
        }
        // Where they overlap, all that is drawn there lies one over the other.
        range.brightest = piece.blend == Blend::Add ? dump_contrast::added(piece.color, range.brightest)
                                                    : dump_contrast::over(piece.color, range.brightest);
        if (piece.fills) {
            const Color alone = piece.blend == Blend::Add ? dump_contrast::added(piece.color, clear_)
                                                          : dump_contrast::over(piece.color, clear_);
            if (const float l = dump_contrast::luminance(alone); l < darkest) {
                darkest = l;
                range.darkest = alone;
            }
        }
    }
    // The built-up colour can end darker than a single piece: two half-transparent black fills
    // over white leave both layers in the brightest but one in the darkest. Both ends then become
    // the same colour, so the brightest is never less luminous than the darkest.
    if (dump_contrast::luminance(range.brightest) < dump_contrast::luminance(range.darkest)) {
        range.brightest = range.darkest;
    }
    return range;
}

} // namespace radarline
