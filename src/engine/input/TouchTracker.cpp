#include "engine/input/TouchTracker.h"

namespace radarline {

void TouchTracker::beginFrame() {
    std::erase_if(fingers_, [](const auto& entry) {
        return entry.second.phase == TouchPhase::Ended || entry.second.phase == TouchPhase::Canceled;
    });
    for (auto& [finger, touch] : fingers_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

void TouchTracker::change(int finger, TouchPhase phase, Vec2 position) {
    auto it = fingers_.find(finger);
    if (phase == TouchPhase::Began || it == fingers_.end()) {
        // A finger we did not see go down begins where it is first reported.
        fingers_[finger] =
            Touch{finger, position, {}, phase == TouchPhase::Stationary ? TouchPhase::Began : phase};
        return;
    }
    Touch& touch = it->second;
    touch.deltaPosition = position - touch.position;
    touch.position = position;
    // A finger that went down this frame and moved on is still just going down, where it now is.
    touch.phase = touch.phase == TouchPhase::Began && phase == TouchPhase::Moved ? TouchPhase::Began : phase;
}

std::vector<Touch> TouchTracker::touches() const {
    std::vector<Touch> out;
    out.reserve(fingers_.size());
    for (const auto& [finger, touch] : fingers_) {
        out.push_back(touch);
    }
    return out;
}

} // namespace radarline
