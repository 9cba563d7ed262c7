#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace radarline {

// Tells whether a frame would put on the screen exactly what the last frame drawn put there: the same
// items in the same order, the same clear colour and screen size, and every picture it shows at the
// serial it had then (a video changes its picture in place). A window may then leave the last frame
// showing instead of drawing it again, so a still screen (the table between battles, a paused battle)
// costs next to nothing to show.
class RepeatedFrame {
public:
    // True when `list` at this size would draw what the remembered list drew.
    bool repeats(const DrawList& list, int width, int height) const;
    // Takes `list` as the one the screen now shows. The lists are swapped: `list` comes back holding
    // the one remembered before, for the next frame to fill again.
    void remember(DrawList& list, int width, int height);
    // The screen no longer shows the remembered frame for sure (it was uncovered, resized or its
    // buffers reset): the next frame is drawn whatever it holds.
    void forget() { known_ = false; }

private:
    DrawList shown_;
    std::vector<std::uint64_t> serials_;
    int width_ = 0;
    int height_ = 0;
    bool known_ = false;
};

} // namespace radarline
