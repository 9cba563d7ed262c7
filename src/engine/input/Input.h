#pragma once

#include "engine/math/Vec.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace radarline {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// "began", "moved", "stationary", "ended" or "canceled", as scripts and logs write it.
const char* touchPhaseName(TouchPhase phase);

struct Touch {
    int fingerId = 0;
    // Screen pixels, origin at the bottom-left.
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// What the player did this frame, as the backend saw it. The backend (or an input script) writes it
// before the frame; behaviours read it.
class Input {
public:
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* touch(int index) const {
        return index >= 0 && index < touchCount() ? &touches_[static_cast<std::size_t>(index)] : nullptr;
    }

    // Named axes ("Horizontal", "Vertical"), each from -1 to 1; unknown axes read 0.
    float axis(std::string_view name) const;
    void setAxis(const std::string& name, float value);
    const std::map<std::string, float, std::less<>>& axes() const { return axes_; }

    // Text typed this frame and editing keys, for the focused input field.
    const std::string& typedText() const { return typedText_; }
    int backspaces() const { return backspaces_; }
    bool submitted() const { return submitted_; }
    // The player asked to go back (Escape, a phone's back button) this frame.
    bool backPressed() const { return backPressed_; }
    // The game lost the player's attention this frame: window minimised or covered, app sent to the
    // background. A battle pauses itself on it.
    bool focusLost() const { return focusLost_; }
    // The player came back to the game this frame. A battle paused by the focus loss stays paused: its
    // pause panel waits for them.
    bool focusGained() const { return focusGained_; }

    // Keys and pad buttons that went down or up this frame, as "key:NAME" (SDL's key names: "Space",
    // "Return", "F") and "pad:NAME" (SDL's game-controller button names: "a", "x", "start"), in the order
    // they happened. Buttons bound to them press as a finger would (see Button::keys).
    const std::vector<std::string>& keysDown() const { return keysDown_; }
    const std::vector<std::string>& keysUp() const { return keysUp_; }

    // Backend side.
    void keyDown(std::string name) { keysDown_.push_back(std::move(name)); }
    void keyUp(std::string name) { keysUp_.push_back(std::move(name)); }
    void setTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    void addTypedText(std::string_view text) { typedText_ += text; }
    void addBackspace() { ++backspaces_; }
    void setSubmitted() { submitted_ = true; }
    void setBackPressed() { backPressed_ = true; }
    void setFocusLost() { focusLost_ = true; }
    void setFocusGained() { focusGained_ = true; }
    // Clears what lasts one frame (typed text, keys, back, focus changes); touches and axes are replaced by
    // the backend.
    void endFrame();

private:
    std::vector<Touch> touches_;
    std::map<std::string, float, std::less<>> axes_;
    std::string typedText_;
    std::vector<std::string> keysDown_;
    std::vector<std::string> keysUp_;
    int backspaces_ = 0;
    bool submitted_ = false;
    bool backPressed_ = false;
    bool focusLost_ = false;
    bool focusGained_ = false;
};

} // namespace radarline
