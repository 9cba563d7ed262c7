/*
 * Scans forward from one item to find the run to handle as one unit, keeping no state.
 */
#include "platform/sdl/DrawSegments.h"

#include <algorithm>
#include <variant>

namespace radarline {

DrawSegment segmentAt(std::span<const DrawItem> items, std::size_t i, DrawDepth depth) {
    const auto* begin = std::get_if<DrawLayerBegin>(&items[i]);
    if (begin == nullptr) {
        return {i, i + 1, i + 1, nullptr};
    }
    std::size_t end = i + 1;
    while (end < items.size() && !std::holds_alternative<DrawLayerEnd>(items[end])) {
        ++end;
    }
    while (depth == DrawDepth::TopLevel && end + 1 < items.size() &&
           std::holds_alternative<DrawLayerBegin>(items[end + 1])) {
        // With Begin, a, End, Begin, b, End from item 0, end moves from 2 to 4 and stops at 5, so
        // inner() also spans the marks between.
        end += 2;
        while (end < items.size() && !std::holds_alternative<DrawLayerEnd>(items[end])) {
            ++end;
        }
    }
    return {i, end, std::min(end + 1, items.size()), begin};
}

} // namespace radarline
