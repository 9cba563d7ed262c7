#pragma once

#include <string>

namespace radarline {

// A user-interface action asked for by name rather than by touch (input scripts, tests, replays). Each
// goes through the same rules as a finger: an unusable control does not react, and only live widgets on
// live panels take it.
//
// - Press: as a finger going down on the button: onPress; the button stays held until a Release.
// - Release: as that finger lifting over the button: onRelease, then onClick if a Press held it. A Release
//   without a Press fires onRelease only.
// - Click: a whole tap, Press then Release: onPress, onRelease, onClick.
// - SetSlider: the slider moves to `value` (clamped) as if dragged there; onValueChanged when it changes.
// - TypeText: focuses the field (ending another field's editing), appends `text` as if typed, one
//   onValueChanged per character, then ends editing: onEndEdit. The text already there stays.
struct UiAction {
    enum class Kind { Press, Release, Click, SetSlider, TypeText };
    Kind kind = Kind::Click;
    // Name of the button, slider or input field object.
    std::string target;
    float value = 0;
    std::string text;
};

} // namespace radarline
