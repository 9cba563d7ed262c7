#pragma once

#include "engine/input/Input.h"

#include <cstdint>
#include <deque>
#include <string>

namespace radarline {

// The last touches the game was handed, frame by frame, for the browser test to read back: it shows that
// a touch on the page reached the game's input with its finger, phase and pixel position (origin at the
// bottom-left). Only the newest entries are kept.
class TouchLog {
public:
    static constexpr std::size_t kKept = 512;

    void record(std::uint64_t frame, const Input& input);
    // {"touches":[{"frame":F,"finger":N,"phase":"began","position":[x,y]},...]}, oldest first.
    std::string json() const;

private:
    struct Entry {
        std::uint64_t frame = 0;
        Touch touch;
    };
    std::deque<Entry> entries_;
};

} // namespace radarline
