#pragma once

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"

#include <deque>
#include <string>
#include <string_view>
#include <variant>

namespace radarline {

class Scene;
class DebugLog;

// A user-interface action asked for by name rather than by touch (input scripts, tests, replays).
struct UiAction {
    enum class Kind { Press, Release, Click, SetSlider, TypeText };
    Kind kind = Kind::Click;
    // Name of the button, slider or input field object.
    std::string target;
    float value = 0;
    std::string text;
};

// Delivers touches and keys to the scene's widgets (presses, releases, slider drags, typing) and draws
// the widgets. Everything it delivers happens between frames, before the frame's fixed steps.
class UiSystem {
public:
    void enqueue(UiAction action) { queued_.push_back(std::move(action)); }
    // Touches in the widgets' areas, then queued actions. Returns nothing; callbacks run inside.
    void processInput(Scene& scene, const Input& input, const Screen& screen, DebugLog& log);
    // Appends the widgets of every live panel, in creation order.
    void render(Scene& scene, const Screen& screen, DrawList& list) const;

private:
    std::deque<UiAction> queued_;
    // The widget a finger went down on, by object id; 0 when none.
    std::uint64_t pressedWidget_ = 0;
    std::uint64_t draggedSlider_ = 0;
    std::uint64_t focusedField_ = 0;
};

} // namespace radarline
