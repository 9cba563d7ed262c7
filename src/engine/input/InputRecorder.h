#pragma once

#include "engine/input/Input.h"

#include <cstdint>
#include <map>
#include <string>

namespace radarline {

// Writes what the player did, frame by frame, in the input script's syntax, so that a played session
// can be replayed headless: touches that begin, move or end, and axes when they change. Resting
// fingers need no line; the script reports them by itself.
class InputRecorder {
public:
    void record(std::int64_t frame, const Input& input);
    const std::string& text() const { return text_; }

private:
    std::map<std::string, float, std::less<>> axes_;
    std::string text_ = "# recorded input: one line an event, each starting with its frame\n";
};

} // namespace radarline
