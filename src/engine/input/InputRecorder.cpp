/*
 * Turns each frame's input into script lines by filling events and passing them through
 * InputScript::format, so the text follows the syntax the script parser reads. The lines gather in
 * text_, and axes_ remembers the last value written for each axis so that only changes add a line.
 */
#include "engine/input/InputRecorder.h"

#include "engine/input/InputScript.h"

namespace radarline {

void InputRecorder::record(std::int64_t frame, const Input& input) {
    for (const Touch& touch : input.touches()) {
        if (touch.phase == TouchPhase::Stationary) {
            continue;
        }
        InputScript::Event event;
        event.frame = frame;
        event.kind = InputScript::Event::Kind::Touch;
        event.phase = touch.phase;
        event.position = touch.position;
        event.finger = touch.fingerId;
        text_ += InputScript::format(event) + "\n";
    }
    // Back and focus loss pause a battle: a replay must meet them at the same step.
    for (const auto& [happened, kind] : {std::pair{input.backPressed(), InputScript::Event::Kind::Back},
                                         std::pair{input.focusLost(), InputScript::Event::Kind::FocusLost}}) {
        if (happened) {
            InputScript::Event event;
            event.frame = frame;
            event.kind = kind;
            text_ += InputScript::format(event) + "\n";
        }
    }
    for (const auto& [name, value] : input.axes()) {
        auto it = axes_.find(name);
        // An axis not yet written counts as 0, the value a replay starts from: 0, 0.5, 0.5, 0
        // gives two lines, one for 0.5 and one for the return to 0.
        if (it == axes_.end() ? value == 0 : it->second == value) {
            continue;
        }
        axes_[name] = value;
        InputScript::Event event;
        event.frame = frame;
        event.kind = InputScript::Event::Kind::Axis;
        event.name = name;
        event.value = value;
        text_ += InputScript::format(event) + "\n";
    }
}

// The script parser takes a length only above 0 and up to 1 second.
void InputRecorder::recordFrameLength(std::int64_t frame, float seconds) {
    InputScript::Event event;
    event.frame = frame;
    event.kind = InputScript::Event::Kind::Frame;
    event.value = seconds;
    text_ += InputScript::format(event) + "\n";
}

} // namespace radarline
