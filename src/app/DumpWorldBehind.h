#pragma once

#include "engine/display/Screen.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

#include <vector>

namespace radarline {

class Scene;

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
    // Over the camera's clear colour, opaque.
    Range within(const Rect& area) const;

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
    };
    bool touches(const Piece& piece, const Rect& area) const;
    void add(const DrawItem& item);

    Color clear_{0, 0, 0, 255};
    std::vector<Piece> pieces_;
};

} // namespace radarline
