#pragma once

#include "engine/display/Screen.h"
#include "engine/render/Affine2.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

#include <cstddef>
#include <limits>
#include <unordered_map>
#include <vector>

namespace radarline {

class Scene;
class SceneObject;

// What the world, seen through the main camera, can show behind a text on the screen: the darkest and
// the brightest colour there. The radar's sweep turns, so a fan counts over the whole disc it turns
// in; everything else where it stands now. Texts are measured against both, so a caption over the
// scope stays readable when the sweep or the scope's glow passes under it.
class DumpWorldBehind {
public:
    DumpWorldBehind(const Scene& scene, const Screen& screen);

    struct Range {
        Color darkest;
        Color brightest;
    };
    // Over the camera's clear colour, opaque; counting only what is drawn before the `before`th item
    // of the world's draw list, which is what lies under that item.
    Range within(const Rect& area, std::size_t before = std::numeric_limits<std::size_t>::max()) const;

    // A text the world draws (the floating kill label's words), and where it stands in the draw order.
    struct Text {
        DrawText item;
        std::size_t order = 0;
    };
    // The texts `object`'s own drawables draw this frame, in drawing order; none when it draws none.
    const std::vector<Text>& textsOf(const SceneObject& object) const;
    // Where a point of the world shows on the screen, in pixels.
    Vec2 toScreen(Vec2 world) const { return worldToScreen_.apply(world); }

private:
    struct Piece {
        // What it can cover: a box, or a ring about `centre` from `inner` to `outer` (a disc from 0).
        Rect box;
        bool round = false;
        Vec2 centre;
        float inner = 0;
        float outer = 0;
        Color color;
        Blend blend = Blend::Alpha;
        // Covers what it stands on, so it can be the darkest thing there.
        bool fills = false;
        // Its place in the world's draw list.
        std::size_t order = 0;
    };
    bool touches(const Piece& piece, const Rect& area) const;
    void add(const DrawItem& item, std::size_t order);

    Color clear_{0, 0, 0, 255};
    Affine2 worldToScreen_;
    std::vector<Piece> pieces_;
    std::unordered_map<const SceneObject*, std::vector<Text>> texts_;
};

} // namespace radarline
