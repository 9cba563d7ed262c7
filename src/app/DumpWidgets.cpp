/*
 * Lists a scene's buttons, sliders and input fields as a JSON array, with what a script needs to
 * find and work them. The scene's objects are walked in order and each component is tested for the
 * three kinds, so an object carrying two widgets gives two entries. Every entry starts with the
 * same keys from beginWidget, goes on with the state of its kind and ends with the operations
 * bound to its events.
 */
#include "app/DumpWidgets.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/JsonWriter.h"

#include <string>

namespace radarline {

namespace {

// "Fire.press": the bound behaviour's class and operation. Built by appending: GCC 12 warns falsely
// (-Wrestrict) on a chain of string +.
std::string operationName(const UiBinding& binding) {
    // A binding without a target, or whose target has no type name, is still listed, with a
    // question mark for the part that is unknown, as in ?.press.
    const std::string_view type = binding.target != nullptr ? binding.target->typeName() : std::string_view{};
    std::string name;
    // The 3 covers the dot and up to two question marks: with both names empty the result is ?.?,
    // exactly three characters.
    name.reserve(type.size() + binding.operation.size() + 3);
    name.append(type.empty() ? std::string_view("?") : type);
    name.push_back('.');
    name.append(binding.operation.empty() ? std::string_view("?") : std::string_view(binding.operation));
    return name;
}

// The bindings of all events go into one flat list, in the order the events are given, so the
// output does not say which event an operation belongs to. The list holds pointers, which avoids
// copying the events.
void writeBinds(JsonWriter& json, std::initializer_list<const UiEvent*> events) {
    json.key("binds").beginArray();
    for (const UiEvent* event : events) {
        for (const UiBinding& binding : event->bindings) {
            json.value(operationName(binding));
        }
    }
    json.endArray();
}

void writeRect(JsonWriter& json, const SceneObject& object, const Screen& screen) {
    const Rect r = UiSystem::screenRect(object, screen);
    // Two corners, not a corner and a size: the smaller x and y come first, then the larger.
    json.key("rect").beginArray().value(r.min.x).value(r.min.y).value(r.max.x).value(r.max.y).endArray();
}

// Leaves the JSON object open so that the caller can add the keys of its kind. Each call needs a
// matching endObject.
void beginWidget(JsonWriter& json, const char* kind, const SceneObject& object, bool shown,
                 const Screen& screen) {
    json.beginObject();
    json.key("kind").value(kind);
    json.key("object").value(object.name());
    json.key("shown").value(shown);
    writeRect(json, object, screen);
}

} // namespace

void writeDumpWidgets(JsonWriter& json, const Scene& scene, const Screen& screen) {
    json.beginArray();
    for (const SceneObject* object : scene.objects()) {
        if (object->isDestroyed()) {
            continue;
        }
        for (const auto& component : object->components()) {
            const Component* c = component.get();
            // Covers the object alone. Each branch joins it with the widget's own enabled flag, so
            // a disabled button on a live object is written as not shown.
            const bool shown = object->isLive();
            if (const auto* button = dynamic_cast<const Button*>(c)) {
                beginWidget(json, "button", *object, shown && button->enabled, screen);
                json.key("usable").value(button->isUsable());
                writeBinds(json, {&button->onPress, &button->onRelease, &button->onClick});
                json.endObject();
            } else if (const auto* slider = dynamic_cast<const Slider*>(c)) {
                beginWidget(json, "slider", *object, shown && slider->enabled, screen);
                json.key("value").value(slider->value());
                writeBinds(json, {&slider->onValueChanged});
                json.endObject();
            } else if (const auto* field = dynamic_cast<const InputField*>(c)) {
                beginWidget(json, "input", *object, shown && field->enabled, screen);
                json.key("usable").value(field->isUsable());
                json.key("text").value(field->text());
                writeBinds(json, {&field->onValueChanged, &field->onEndEdit});
                json.endObject();
            }
        }
    }
    json.endArray();
}

} // namespace radarline
