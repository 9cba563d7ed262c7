#pragma once

#include "engine/input/Input.h"
#include "engine/ui/UiAction.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

namespace radarline {

class InputField;
class Scene;

// Writes what the player did, frame by frame, in the input script's syntax, so that a played session
// can be replayed headless: touches that begin, move or end, axes when they change, and how long each
// frame was, so that the replay runs the very same frames (the same fixed steps in each, the same frame
// steps between them). Resting fingers need no line; the script reports them by itself.
class InputRecorder {
public:
    // What the player did before `frame` (numbered from 1).
    void record(std::int64_t frame, const Input& input);
    // Actions waiting in the UI queue before `frame` (a script's or a page's presses, slider values and
    // typed text, which reach no touch): each as its script line. One whose name or text holds a line
    // break cannot be written as a line and is left out.
    void recordQueued(std::int64_t frame, const std::deque<UiAction>& queued);
    // How long `frame` was, as the engine was given it.
    void recordFrameLength(std::int64_t frame, float seconds);
    // After each frame: the field being edited then, if any. When its editing ends, what the player
    // typed into it is written as one `type` line at that frame: the whole text for a field that
    // selects its text when tapped (typing replaces it, as the replay's `type` does), else what was added
    // to it. Keystrokes and backspaces themselves are not kept, only their outcome.
    void recordEditing(std::int64_t frame, const Scene& scene, const InputField* editing);
    const std::string& text() const { return text_; }

private:
    struct Editing {
        std::string field;
        std::string textAtFocus;
        std::string lastText;
        bool selectsAll = false;
    };
    void endEditing(std::int64_t frame, const Scene& scene);

    std::map<std::string, float, std::less<>> axes_;
    std::optional<Editing> editing_;
    std::string text_ = "# recorded input: one line an event, each starting with its frame\n";
};

} // namespace radarline
