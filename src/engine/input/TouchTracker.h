#pragma once

#include "engine/input/Input.h"

#include <map>

namespace radarline {

// Keeps the fingers that are down from frame to frame, so that a source giving only changes
// (a script, a recording) yields full per-frame touches: a finger with no news rests, an ended one
// is reported once and then dropped.
class TouchTracker {
public:
    void beginFrame();
    void change(int finger, TouchPhase phase, Vec2 position);
    std::vector<Touch> touches() const;
    bool anyDown() const { return !fingers_.empty(); }

private:
    std::map<int, Touch> fingers_;
};

} // namespace radarline
