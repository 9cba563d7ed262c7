#pragma once

#include <cstdint>
#include <vector>

namespace radarline {

// A picture made at run time (a video frame), as 8-bit RGBA rows from the top. `serial` changes
// whenever the pixels do, so a backend that keeps it as a texture knows when to upload it again.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t serial = 0;

    bool empty() const {
        return width <= 0 || height <= 0 ||
               rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
};

} // namespace radarline
