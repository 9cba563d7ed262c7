/*
 * The compiled side of the input state: axis values stay until they are set again, while endFrame
 * drops what lasts one frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace radarline {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return "began";
    case TouchPhase::Moved:
        return "moved";
    case TouchPhase::Stationary:
        return "stationary";
    case TouchPhase::Ended:
        return "ended";
    case TouchPhase::Canceled:
        return "canceled";
    }
    // Reached only by a value outside the enum, so callers never get a null pointer.
    return "began";
}

float Input::axis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

void Input::setAxis(const std::string& name, float value) {
    // A value of 1.5 is stored as 1.
    axes_[name] = std::clamp(value, -1.0f, 1.0f);
}

void Input::endFrame() {
    typedText_.clear();
    keysDown_.clear();
    keysUp_.clear();
    backspaces_ = 0;
    submitted_ = false;
    backPressed_ = false;
    focusLost_ = false;
    focusGained_ = false;
}

} // namespace radarline
