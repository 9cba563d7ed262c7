#include "engine/input/Input.h"

#include <algorithm>

namespace radarline {

float Input::axis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

void Input::setAxis(const std::string& name, float value) {
    axes_[name] = std::clamp(value, -1.0f, 1.0f);
}

void Input::endFrame() {
    typedText_.clear();
    backspaces_ = 0;
    submitted_ = false;
    backPressed_ = false;
    focusLost_ = false;
}

} // namespace radarline
