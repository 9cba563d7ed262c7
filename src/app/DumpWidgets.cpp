#include "app/DumpWidgets.h"

#include "app/DumpContrast.h"
#include "app/DumpWorldBehind.h"
#include "engine/render/WorldDrawable.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiTree.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/JsonWriter.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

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

// Where each live widget is this frame, as the player sees and touches it.
class Layout {
public:
    Layout(const Scene& scene, const Screen& screen) : screen_(screen), world_(scene, screen) {
        for (const UiNode& node : UiTree::collect(scene, screen)) {
            nodes_[node.object] = node;
        }
    }

    Rect rect(const SceneObject& object) const {
        const auto it = nodes_.find(&object);
        return it != nodes_.end() ? it->second.rect : UiSystem::screenRect(object, screen_);
    }
    float scale(const SceneObject& object) const {
        if (const auto it = nodes_.find(&object); it != nodes_.end()) {
            return it->second.scale;
        }
        const Panel* root = UiTree::rootPanelOf(object);
        return root != nullptr ? root->scaleFactor(screen_) : 1;
    }
    bool covered(const SceneObject& object) const {
        const auto it = nodes_.find(&object);
        return it != nodes_.end() && it->second.covered;
    }
    const Screen& screen() const { return screen_; }
    const DumpWorldBehind& world() const { return world_; }

private:
    const Screen& screen_;
    DumpWorldBehind world_;
    std::unordered_map<const SceneObject*, UiNode> nodes_;
};

void writeRect(JsonWriter& json, const char* key, const Rect& r) {
    json.key(key).beginArray().value(r.min.x).value(r.min.y).value(r.max.x).value(r.max.y).endArray();
}

// A button or a field draws its text on its own fill; a label's text lies on whatever is behind it.
enum class TextBackdrop { OwnFill, Behind };

// Where `widget` draws its text on the screen, measured with the embedded font; false when it draws none.
bool drawnTextRect(const UiWidget& widget, const Layout& layout, Rect& out) {
    const SceneObject& object = widget.owner();
    UiPaintState state;
    state.rect = layout.rect(object);
    state.scale = layout.scale(object);
    state.minTextSize = UiTree::textPixels(0, 0, layout.screen());
    DrawList painted;
    widget.paint(state, painted);
    bool any = false;
    for (const DrawItem& item : painted.items) {
        if (const auto* text = std::get_if<DrawText>(&item); text != nullptr && !text->text.empty()) {
            const Rect r = TextMeasure::drawnRect(*text);
            out = any ? Rect{{std::min(out.min.x, r.min.x), std::min(out.min.y, r.min.y)},
                             {std::max(out.max.x, r.max.x), std::max(out.max.y, r.max.y)}}
                      : r;
            any = true;
        }
    }
    return any;
}

// The text's size in pixels, where it is drawn, and its contrast against what lies behind it, in each
// colour scheme.
void writeText(JsonWriter& json, const Layout& layout, const UiWidget& widget, float fontSize, Color color,
               TextBackdrop textOn, Color plate = {0, 0, 0, 0}) {
    const SceneObject& object = widget.owner();
    const bool onOwnFill = textOn == TextBackdrop::OwnFill;
    json.key("textSize").value(UiTree::textPixels(fontSize, layout.scale(object), layout.screen()));
    Rect area = layout.rect(object);
    if (Rect drawn; drawnTextRect(widget, layout, drawn)) {
        writeRect(json, "textRect", drawn);
        area = drawn;
    }
    // Against the darkest and the brightest that can lie behind it, whichever reads worse.
    const DumpWorldBehind::Range world = layout.world().within(area);
    // A label's own plate lies over all the rest.
    auto behind = [&](Color base) {
        return dump_contrast::over(plate, dump_contrast::backdrop(object, onOwnFill, base));
    };
    auto ratios = dump_contrast::contrasts(color, behind(world.darkest));
    const auto bright = dump_contrast::contrasts(color, behind(world.brightest));
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        ratios[i] = std::min(ratios[i], bright[i]);
    }
    json.key("contrast").beginArray();
    for (float ratio : ratios) {
        json.value(ratio);
    }
    json.endArray();
}

// A label outside every panel on an object that draws in the world (the floating kill label) is never
// painted by the interface: it holds the words its object's shapes draw over the scope.
bool drawnInWorld(const SceneObject& object) {
    if (UiTree::rootPanelOf(object) != nullptr) {
        return false;
    }
    return std::any_of(object.components().begin(), object.components().end(), [](const auto& component) {
        return dynamic_cast<const WorldDrawable*>(component.get()) != nullptr;
    });
}

// The words such a label's object draws this frame: their screen rectangle, size and colour, measured
// against what the world draws under them (their own plate included), as a caption is. While none are
// drawn, only an empty rectangle at the label's point.
void writeWorldText(JsonWriter& json, const Layout& layout, const SceneObject& object) {
    const std::vector<DumpWorldBehind::Text>& texts = layout.world().textsOf(object);
    if (texts.empty()) {
        const Vec2 at = layout.world().toScreen(object.transform().position().xy());
        writeRect(json, "rect", {at, at});
        json.key("world").value(true);
        return;
    }
    Rect drawn = TextMeasure::drawnRect(texts.front().item);
    float size = 0;
    for (const DumpWorldBehind::Text& text : texts) {
        const Rect r = TextMeasure::drawnRect(text.item);
        drawn = {{std::min(drawn.min.x, r.min.x), std::min(drawn.min.y, r.min.y)},
                 {std::max(drawn.max.x, r.max.x), std::max(drawn.max.y, r.max.y)}};
        size = std::max(size, text.item.size);
    }
    writeRect(json, "rect", drawn);
    json.key("world").value(true);
    json.key("textSize").value(size);
    writeRect(json, "textRect", drawn);
    // Each text against what lies under it; the worst of them.
    std::array<float, 3> worst{21, 21, 21};
    for (const DumpWorldBehind::Text& text : texts) {
        const DumpWorldBehind::Range under =
            layout.world().within(TextMeasure::drawnRect(text.item), text.order);
        const auto dark = dump_contrast::contrasts(text.item.color, under.darkest);
        const auto bright = dump_contrast::contrasts(text.item.color, under.brightest);
        for (std::size_t i = 0; i < worst.size(); ++i) {
            worst[i] = std::min({worst[i], dark[i], bright[i]});
        }
    }
    json.key("contrast").beginArray();
    for (float ratio : worst) {
        json.value(ratio);
    }
    json.endArray();
}

void beginWidget(JsonWriter& json, const char* kind, const SceneObject& object, bool shown,
                 const Layout& layout) {
    json.beginObject();
    json.key("kind").value(kind);
    json.key("object").value(object.name());
    json.key("shown").value(shown);
    writeRect(json, "rect", layout.rect(object));
}

// Written last, after the fields scripts have long read in their order.
void endWidget(JsonWriter& json, const SceneObject& object, const Layout& layout) {
    writeRect(json, "touch", UiTree::touchArea(layout.rect(object), layout.screen()));
    json.key("covered").value(layout.covered(object));
    json.endObject();
}

} // namespace

void writeDumpWidgets(JsonWriter& json, const Scene& scene, const Screen& screen) {
    const Layout layout(scene, screen);
    json.beginArray();
    for (const SceneObject* object : scene.objects()) {
        if (object->isDestroyed()) {
            continue;
        }
        for (const auto& component : object->components()) {
            const Component* c = component.get();
            const bool shown = object->isLive();
            if (const auto* button = dynamic_cast<const Button*>(c)) {
                beginWidget(json, "button", *object, shown && button->enabled, layout);
                json.key("usable").value(button->isUsable());
                writeBinds(json, {&button->onPress, &button->onRelease, &button->onClick});
                if (!button->label.empty()) {
                    writeText(json, layout, *button, button->fontSize, button->textColor,
                              TextBackdrop::OwnFill);
                }
                endWidget(json, *object, layout);
            } else if (const auto* slider = dynamic_cast<const Slider*>(c)) {
                beginWidget(json, "slider", *object, shown && slider->enabled, layout);
                json.key("value").value(slider->value());
                writeBinds(json, {&slider->onValueChanged});
                endWidget(json, *object, layout);
            } else if (const auto* field = dynamic_cast<const InputField*>(c)) {
                beginWidget(json, "input", *object, shown && field->enabled, layout);
                json.key("usable").value(field->isUsable());
                json.key("text").value(field->text());
                writeBinds(json, {&field->onValueChanged, &field->onEndEdit});
                writeText(json, layout, *field, field->fontSize, field->textColor, TextBackdrop::OwnFill);
                endWidget(json, *object, layout);
            }
        }
    }
    json.endArray();
}

void writeDumpLabels(JsonWriter& json, const Scene& scene, const Screen& screen) {
    const Layout layout(scene, screen);
    json.beginArray();
    for (const SceneObject* object : scene.objects()) {
        if (object->isDestroyed()) {
            continue;
        }
        for (const auto& component : object->components()) {
            if (const auto* label = dynamic_cast<const TextLabel*>(component.get())) {
                // The measures come first, so "object", "text" and "shown" keep ending the entry as
                // scripts have read them.
                json.beginObject();
                if (drawnInWorld(*object)) {
                    writeWorldText(json, layout, *object);
                } else {
                    writeRect(json, "rect", layout.rect(*object));
                    writeText(json, layout, *label, label->fontSize, label->color, TextBackdrop::Behind,
                              label->backing);
                }
                json.key("covered").value(layout.covered(*object));
                json.key("object").value(object->name());
                json.key("text").value(label->text);
                json.key("shown").value(label->isShown());
                json.endObject();
            }
        }
    }
    json.endArray();
}

} // namespace radarline
