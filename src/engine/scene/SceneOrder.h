#pragma once

#include <compare>
#include <cstdint>

namespace radarline {

// Where a behaviour stands in the order the scene calls behaviours: by its object's creation, then by
// its place among the object's components. The same on every run, and it never changes, since objects
// keep their ids and components are never taken off an object.
struct SceneOrder {
    std::uint64_t object = 0;
    std::uint32_t component = 0;
    friend auto operator<=>(const SceneOrder&, const SceneOrder&) = default;
};

} // namespace radarline
