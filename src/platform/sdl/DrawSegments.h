#pragma once

#include "engine/render/DrawList.h"

#include <cstddef>
#include <span>

namespace radarline {

// Where a run of a draw list's items begins and ends: a single item, or a layer's items with its marks.
struct DrawSegment {
    std::size_t begin = 0;
    // A layer's items lie between begin and innerEnd, its closing mark (or the list's end).
    std::size_t innerEnd = 0;
    std::size_t end = 0;
    const DrawLayerBegin* layer = nullptr;

    std::span<const DrawItem> inner(std::span<const DrawItem> items) const {
        return items.subspan(begin + 1, innerEnd - begin - 1);
    }
};

// Items of the frame's list, or items inside a layer, where a layer is part of the one around it.
enum class DrawDepth { TopLevel, InLayer };

// The segment that starts at item `i`. At the top level, layers that follow one another with nothing
// between are one segment, kept as one picture: where one lies over another (the visibility zone's
// glow over the scope's glass) the two are often one plain colour together, which is far cheaper to
// show than two pictures blended.
DrawSegment segmentAt(std::span<const DrawItem> items, std::size_t i, DrawDepth depth);

} // namespace radarline
