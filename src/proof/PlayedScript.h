#pragma once

#include "engine/script/InputScript.h"

#include <cstdint>
#include <string>

namespace radarline {

// Writes a scripted run down as it was played, in the input script's syntax: each frame's events as
// they were applied, and the frame's length as a `frame` line, so that replaying the text runs the
// very same frames (the same fixed steps in each) whatever --frame-time the first run had, and ends
// in the same dump.
class PlayedScript {
public:
    // What `frame` (numbered from 1) applied (the script's events from `first` up to `end`), and how
    // long it was.
    void frame(std::int64_t frame, const InputScript* script, std::size_t first, std::size_t end,
               float seconds);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace radarline
