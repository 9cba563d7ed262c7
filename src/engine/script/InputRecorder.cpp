/*
 * Turns the input of each frame into text events, one appended to `text_` after another in the
 * form `InputScript::format` gives them, each stamped with the frame number passed in. Touches,
 * keys, queued UI actions and frame lengths are written as they come, while axes and text editing
 * are compared with what earlier calls left in `axes_` and `editing_`. Typing is not written key
 * by key: `recordEditing` follows the field being edited from call to call, and `endEditing` sums
 * the whole edit up in a single event.
 */
#include "engine/script/InputRecorder.h"

#include "engine/scene/Scene.h"
#include "engine/script/InputScript.h"
#include "engine/ui/InputField.h"

namespace radarline {

void InputRecorder::record(std::int64_t frame, const Input& input) {
    for (const Touch& touch : input.touches()) {
        // A finger held still adds nothing to the text, however many frames it rests.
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
    for (const auto& [names, kind] : {std::pair{&input.keysDown(), InputScript::Event::Kind::KeyDown},
                                      std::pair{&input.keysUp(), InputScript::Event::Kind::KeyUp}}) {
        for (const std::string& name : *names) {
            // Events are set apart by the newline added after each, so a key name with a line
            // break in it is left out.
            if (name.find_first_of("\r\n") != std::string::npos) {
                continue;
            }
            InputScript::Event event;
            event.frame = frame;
            event.kind = kind;
            event.name = name;
            text_ += InputScript::format(event) + "\n";
        }
    }
    for (const auto& [name, value] : input.axes()) {
        auto it = axes_.find(name);
        // An axis not met before counts as resting at 0. Values of 0, 0.5, 0.5, 0 over four frames
        // write two events: 0.5 on the second and 0 on the fourth.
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

void InputRecorder::recordQueued(std::int64_t frame, const std::deque<UiAction>& queued) {
    using Kind = InputScript::Event::Kind;
    for (const UiAction& action : queued) {
        // The whole action is dropped if its target is empty or holds white space, or its text
        // holds a line break; spaces and tabs in the text are let through. The text is checked for
        // every kind, though only `TypeText` writes it.
        if (action.target.find_first_of(" \t\r\n") != std::string::npos ||
            action.text.find_first_of("\r\n") != std::string::npos || action.target.empty()) {
            continue;
        }
        InputScript::Event event;
        event.frame = frame;
        event.name = action.target;
        switch (action.kind) {
        case UiAction::Kind::Press:
            event.kind = Kind::Press;
            break;
        case UiAction::Kind::Release:
            event.kind = Kind::Release;
            break;
        case UiAction::Kind::Click:
            event.kind = Kind::Click;
            break;
        case UiAction::Kind::SetSlider:
            event.kind = Kind::Slider;
            event.value = action.value;
            break;
        case UiAction::Kind::TypeText:
            event.kind = Kind::Type;
            event.text = action.text;
            break;
        }
        text_ += InputScript::format(event) + "\n";
    }
}

void InputRecorder::recordFrameLength(std::int64_t frame, float seconds) {
    InputScript::Event event;
    event.frame = frame;
    event.kind = InputScript::Event::Kind::Frame;
    event.value = seconds;
    text_ += InputScript::format(event) + "\n";
}

void InputRecorder::recordEditing(std::int64_t frame, const Scene& scene, const InputField* editing) {
    // The field is told by its object's name, not its address, so the old field is never read
    // through a kept pointer. When focus passes straight from one field to another, the first edit
    // is written here and the second begins below in the same call.
    if (editing_ && (editing == nullptr || editing->owner().name() != editing_->field)) {
        endEditing(frame, scene);
    }
    if (editing == nullptr) {
        return;
    }
    if (!editing_) {
        editing_ =
            Editing{editing->owner().name(), editing->text(), editing->text(), editing->selectAllOnFocus};
    }
    // Kept every frame: a field whose scene goes with the frame that ends its editing leaves this.
    editing_->lastText = editing->text();
}

// Needs `editing_` to be set, and leaves it empty.
void InputRecorder::endEditing(std::int64_t frame, const Scene& scene) {
    std::string text = editing_->lastText;
    // `find` gives live objects only. The field's present text is preferred, as it may have
    // changed since the last call; otherwise the kept text stands.
    if (const SceneObject* object = scene.find(editing_->field)) {
        if (const auto* field = object->get<InputField>()) {
            text = field->text();
        }
    }
    // A field that appends gets only what was added; a text shortened below what it had cannot be told
    // by a `type` line, and is written whole.
    if (!editing_->selectsAll && text.starts_with(editing_->textAtFocus)) {
        // "ab" at focus and "abcd" at the end leaves "cd". An unchanged text leaves an empty
        // string, and the event is still written.
        text.erase(0, editing_->textAtFocus.size());
    }
    InputScript::Event event;
    event.frame = frame;
    event.kind = InputScript::Event::Kind::Type;
    event.name = editing_->field;
    event.text = text;
    text_ += InputScript::format(event) + "\n";
    editing_.reset();
}

} // namespace radarline
