#include "engine/ui/UiSystem.h"

#include "engine/DebugLog.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace radarline {

namespace {

// What a touch lands on: the topmost control, or a panel that blocks it, or nothing.
struct Hit {
    // Null when nothing was hit. When a panel blocked the touch, this is set while the three
    // control pointers stay null.
    SceneObject* object = nullptr;
    Button* button = nullptr;
    Slider* slider = nullptr;
    InputField* field = nullptr;
};

// A switched-off widget counts as absent, so it does not stop a touch from reaching what lies
// below.
template <typename T> T* enabledWidget(const SceneObject& object) {
    T* widget = object.get<T>();
    return widget != nullptr && widget->enabled ? widget : nullptr;
}

Hit hitOn(SceneObject& object) {
    return {&object, enabledWidget<Button>(object), enabledWidget<Slider>(object),
            enabledWidget<InputField>(object)};
}

// Only the nodes from the topmost modal panel on can take a touch; under it the modal panel takes it.
// A finger on a control's drawing takes that control; a finger beside a small one takes it when it
// lands within the control's thumb-sized touch area, unless a panel drawn over the control stops it.
Hit topmostAt(const std::vector<UiNode>& nodes, Vec2 point, const Screen& screen) {
    const std::size_t open = UiTree::firstOpenNode(nodes);
    std::size_t floor = open;
    Hit found;
    for (std::size_t i = nodes.size(); i-- > open;) {
        const UiNode& node = nodes[i];
        if (!node.rect.contains(point)) {
            continue;
        }
        SceneObject& object = *node.object;
        const Panel* panel = object.get<Panel>();
        if (UiTree::isControl(object)) {
            return hitOn(object);
        }
        if (panel != nullptr && panel->blocksTouches()) {
            found = hitOn(object);
            floor = i;
            break;
        }
    }
    // The nearest control whose touch area holds the point, among those drawn over what stopped it.
    const UiNode* nearest = nullptr;
    float nearestDistance = 0;
    for (std::size_t i = nodes.size(); i-- > floor;) {
        const UiNode& node = nodes[i];
        if (!UiTree::isControl(*node.object) || !UiTree::touchArea(node.rect, screen).contains(point)) {
            continue;
        }
        const Vec2 centre = node.rect.centre();
        const float distance = std::max(std::abs(point.x - centre.x) - node.rect.width() * 0.5f,
                                        std::abs(point.y - centre.y) - node.rect.height() * 0.5f);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = &node;
            nearestDistance = distance;
        }
    }
    if (nearest != nullptr) {
        return hitOn(*nearest->object);
    }
    if (found.object != nullptr) {
        return found;
    }
    if (open > 0) {
        return {nodes[open].object};
    }
    return {};
}

bool coveredIn(const std::vector<UiNode>& nodes, const SceneObject& object) {
    return std::any_of(nodes.begin(), nodes.end(),
                       [&](const UiNode& node) { return node.object == &object && node.covered; });
}

SceneObject* objectById(const Scene& scene, std::uint64_t id) {
    // Asked every frame while a control is held or a field focused.
    return id == 0 ? nullptr : scene.objectWithId(id);
}

void slideTo(Slider& slider, const Screen& screen, float x) {
    const Rect rect = UiSystem::screenRect(slider.owner(), screen);
    const float t = rect.width() > 0 ? (x - rect.min.x) / rect.width() : 0;
    slider.setNormalizedValue(t);
}

const char* kindName(UiAction::Kind kind) {
    switch (kind) {
    case UiAction::Kind::Press:
        return "press";
    case UiAction::Kind::Release:
        return "release";
    case UiAction::Kind::Click:
        return "click";
    case UiAction::Kind::SetSlider:
        return "slider";
    case UiAction::Kind::TypeText:
        return "type";
    }
    return "action";
}

} // namespace

Rect UiSystem::screenRect(const UiRect& rect, const Screen& screen) {
    return UiTree::screenRect(rect.owner(), screen);
}

Rect UiSystem::screenRect(const SceneObject& object, const Screen& screen) {
    return UiTree::screenRect(object, screen);
}

const Panel* UiSystem::rootPanelOf(const SceneObject& object) {
    return UiTree::rootPanelOf(object);
}

bool UiSystem::isHeld(const Button& button) const {
    return shownPressed(button.owner().id());
}

bool UiSystem::shownPressed(std::uint64_t id) const {
    return std::any_of(
               pointers_.begin(), pointers_.end(),
               [id](const auto& entry) { return entry.second.button == id && entry.second.overButton; }) ||
           heldByScript(id);
}

bool UiSystem::heldByScript(std::uint64_t id) const {
    return std::find(scriptHeld_.begin(), scriptHeld_.end(), id) != scriptHeld_.end();
}

const InputField* UiSystem::editingField(const Scene& scene) const {
    SceneObject* object = objectById(scene, focusedField_);
    const InputField* field = object != nullptr ? object->get<InputField>() : nullptr;
    // Unlike focusedField(), this const lookup leaves the remembered id in place when the field is
    // no longer usable.
    return field != nullptr && field->isUsable() ? field : nullptr;
}

bool UiSystem::isFocused(const InputField& field) const {
    return field.owner().id() == focusedField_;
}

void UiSystem::forget(const SceneObject& object) {
    const std::uint64_t id = object.id();
    for (auto& [finger, pointer] : pointers_) {
        if (pointer.button == id) {
            pointer.button = 0;
            pointer.overButton = false;
        }
        if (pointer.slider == id) {
            pointer.slider = 0;
        }
    }
    if (focusedField_ == id) {
        focusedField_ = 0;
    }
    std::erase(scriptHeld_, id);
    std::erase_if(keysHeld_, [id](const auto& held) { return held.second == id; });
}

Button* UiSystem::heldButton(const Scene& scene, Pointer& pointer) {
    SceneObject* object = objectById(scene, pointer.button);
    Button* button = object != nullptr && object->isLive() ? enabledWidget<Button>(*object) : nullptr;
    if (button == nullptr) {
        // Hidden or gone while held: like a uGUI control that is switched off, it hears of no release.
        pointer.button = 0;
        pointer.overButton = false;
    }
    return button;
}

Slider* UiSystem::draggedSlider(const Scene& scene, Pointer& pointer) {
    SceneObject* object = objectById(scene, pointer.slider);
    Slider* slider = object != nullptr ? object->get<Slider>() : nullptr;
    if (slider == nullptr || !slider->isUsable()) {
        pointer.slider = 0;
        return nullptr;
    }
    return slider;
}

InputField* UiSystem::focusedField(const Scene& scene) {
    SceneObject* object = objectById(scene, focusedField_);
    InputField* field = object != nullptr ? object->get<InputField>() : nullptr;
    if (field == nullptr || !field->isUsable()) {
        focusedField_ = 0;
        return nullptr;
    }
    return field;
}

void UiSystem::releaseHeld(Pointer& pointer, Button& button, bool click) {
    pointer.button = 0;
    pointer.overButton = false;
    button.onRelease.invoke();
    // The release may have made the button unusable; a click needs it usable still.
    if (click && button.takesPresses()) {
        button.onClick.invoke();
    }
}

void UiSystem::cancelPointer(const Scene& scene, Pointer& pointer) {
    pointer.slider = 0;
    if (Button* button = heldButton(scene, pointer)) {
        releaseHeld(pointer, *button, false);
    }
}

void UiSystem::focus(const Scene& scene, InputField& field) {
    // Touching the field that is already being edited continues the edit, without a second
    // focusGained().
    if (focusedField_ == field.owner().id()) {
        return;
    }
    // The previous field finishes, onEndEdit included, before the new id is stored.
    if (InputField* previous = focusedField(scene)) {
        endEditing(*previous);
    }
    focusedField_ = field.owner().id();
    field.focusGained();
}

void UiSystem::endEditing(InputField& field) {
    // A callback fired while typing may have moved the focus to another field; that field's id
    // must survive. Otherwise the id is cleared first, so onEndEdit finds this field unfocused.
    if (focusedField_ == field.owner().id()) {
        focusedField_ = 0;
    }
    field.focusLost();
    field.onEndEdit.invoke();
}

void UiSystem::processInput(Scene& scene, const Input& input, const Screen& screen, DebugLog& log) {
    scene.runPendingStarts();
    handleTouch(scene, input, screen);
    handleTyping(scene, input);
    handleKeys(scene, input, screen);
    std::deque<UiAction> actions;
    actions.swap(queued_);
    for (const UiAction& action : actions) {
        apply(scene, action, screen, log);
    }
}

void UiSystem::handleTouch(Scene& scene, const Input& input, const Screen& screen) {
    const std::vector<Touch>& touches = input.touches();
    // A finger that left without an ending we saw: nothing it held may stay held.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const int finger = it->first;
        const bool down = std::any_of(touches.begin(), touches.end(),
                                      [finger](const Touch& touch) { return touch.fingerId == finger; });
        if (!down) {
            cancelPointer(scene, it->second);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
    // Laid out again for each finger: what the last one pressed may have opened a prompt.
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            touchBegan(scene, touch, UiTree::collect(scene, screen), screen);
            continue;
        }
        auto it = pointers_.find(touch.fingerId);
        if (it == pointers_.end()) {
            continue;
        }
        touchGoesOn(scene, touch, it->second, UiTree::collect(scene, screen), screen);
        const bool ending = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (ending || (it->second.button == 0 && it->second.slider == 0)) {
            pointers_.erase(it);
        }
    }
}

void UiSystem::touchGoesOn(Scene& scene, const Touch& touch, Pointer& pointer,
                           const std::vector<UiNode>& nodes, const Screen& screen) {
    const bool ending = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (Slider* slider = draggedSlider(scene, pointer)) {
        if (coveredIn(nodes, slider->owner())) {
            // A prompt came over it: the drag is over.
            pointer.slider = 0;
        } else {
            if (touch.phase != TouchPhase::Canceled) {
                slideTo(*slider, screen, touch.position.x);
            }
            if (ending) {
                pointer.slider = 0;
            }
        }
    }
    if (Button* button = heldButton(scene, pointer)) {
        const bool over = topmostAt(nodes, touch.position, screen).button == button;
        pointer.overButton = over;
        if (ending) {
            releaseHeld(pointer, *button, touch.phase == TouchPhase::Ended && over);
        }
    }
}

void UiSystem::touchBegan(Scene& scene, const Touch& touch, const std::vector<UiNode>& nodes,
                          const Screen& screen) {
    // Down again without the last ending: let go of whatever this finger held.
    if (auto it = pointers_.find(touch.fingerId); it != pointers_.end()) {
        cancelPointer(scene, it->second);
        pointers_.erase(it);
    }
    const Hit hit = topmostAt(nodes, touch.position, screen);
    if (InputField* focused = focusedField(scene); focused != nullptr && hit.object != &focused->owner()) {
        endEditing(*focused);
    }
    if (hit.button != nullptr) {
        if (hit.button->takesPresses()) {
            pointers_[touch.fingerId] = Pointer{hit.object->id(), 0, true};
            hit.button->onPress.invoke();
        }
    } else if (hit.slider != nullptr) {
        if (hit.slider->isUsable()) {
            pointers_[touch.fingerId] = Pointer{0, hit.object->id(), false};
            slideTo(*hit.slider, screen, touch.position.x);
        }
    } else if (hit.field != nullptr) {
        if (hit.field->isUsable()) {
            focus(scene, *hit.field);
        }
    }
}

void UiSystem::handleTyping(Scene& scene, const Input& input) {
    InputField* field = focusedField(scene);
    if (field == nullptr) {
        return;
    }
    field->type(input.typedText());
    field->backspace(input.backspaces());
    // Typing fires value callbacks, and one of them may already have ended this edit or moved the
    // focus. Without the check, onEndEdit would fire again.
    if (input.submitted() && isFocused(*field)) {
        endEditing(*field);
    }
}

void UiSystem::handleKeys(Scene& scene, const Input& input, const Screen& screen) {
    for (const std::string& name : input.keysUp()) {
        const auto held = keysHeld_.find(name);
        if (held == keysHeld_.end()) {
            continue;
        }
        const std::uint64_t id = held->second;
        keysHeld_.erase(held);
        SceneObject* object = objectById(scene, id);
        Button* button = object != nullptr ? enabledWidget<Button>(*object) : nullptr;
        if (button != nullptr && heldByScript(id)) {
            // As a finger lifting: a click only while the button is still there to take it.
            scriptRelease(*button, !coveredIn(UiTree::collect(scene, screen), *object));
        }
    }
    // Typing a name must not fire the battle's buttons; keys go to the field while it is edited.
    if (editingText()) {
        return;
    }
    for (const std::string& name : input.keysDown()) {
        if (keysHeld_.contains(name)) {
            continue;
        }
        // The topmost shown button the key is bound to, never one under a prompt: a key is a finger.
        const std::vector<UiNode> nodes = UiTree::collect(scene, screen);
        const std::size_t open = UiTree::firstOpenNode(nodes);
        for (std::size_t i = nodes.size(); i-- > open;) {
            Button* button = enabledWidget<Button>(*nodes[i].object);
            if (button == nullptr ||
                std::find(button->keys.begin(), button->keys.end(), name) == button->keys.end()) {
                continue;
            }
            if (button->takesPresses()) {
                keysHeld_[name] = nodes[i].object->id();
                scriptPress(*button);
            }
            break;
        }
    }
}

void UiSystem::scriptPress(Button& button) {
    if (!button.takesPresses()) {
        return;
    }
    const std::uint64_t id = button.owner().id();
    if (!heldByScript(id)) {
        scriptHeld_.push_back(id);
    }
    button.onPress.invoke();
}

void UiSystem::scriptRelease(Button& button, bool click) {
    const bool wasHeld = std::erase(scriptHeld_, button.owner().id()) > 0;
    if (!wasHeld && !button.takesPresses()) {
        return;
    }
    button.onRelease.invoke();
    if (click && wasHeld && button.takesPresses()) {
        button.onClick.invoke();
    }
}

void UiSystem::apply(Scene& scene, const UiAction& action, const Screen& screen, DebugLog& log) {
    SceneObject* object = scene.find(action.target);
    const Panel* root = object != nullptr ? rootPanelOf(*object) : nullptr;
    if (object == nullptr || root == nullptr || !root->enabled) {
        log.write(std::string("ui ") + kindName(action.kind) + ": no live widget named '" + action.target +
                  "'");
        return;
    }
    auto wrongKind = [&](const char* expected) {
        log.write(std::string("ui ") + kindName(action.kind) + ": '" + action.target + "' is not " +
                  expected);
    };
    // Under a prompt a scripted hand is held off as a finger is: only a button it already holds may
    // be let go, and then without a click.
    const SceneObject* cover = UiTree::coveredBy(scene, screen, *object);
    const bool covered = cover != nullptr;
    if (covered && !(action.kind == UiAction::Kind::Release && heldByScript(object->id()))) {
        log.write(std::string("ui ") + kindName(action.kind) + ": '" + action.target + "' lies under '" +
                  cover->name() + "'");
        return;
    }
    switch (action.kind) {
    case UiAction::Kind::Press:
    case UiAction::Kind::Release:
    case UiAction::Kind::Click: {
        Button* button = enabledWidget<Button>(*object);
        if (button == nullptr) {
            wrongKind("a button");
            return;
        }
        if (action.kind != UiAction::Kind::Release) {
            scriptPress(*button);
        }
        if (action.kind != UiAction::Kind::Press) {
            scriptRelease(*button, !covered);
        }
        return;
    }
    case UiAction::Kind::SetSlider: {
        Slider* slider = enabledWidget<Slider>(*object);
        if (slider == nullptr) {
            wrongKind("a slider");
            return;
        }
        if (slider->isUsable()) {
            slider->setValue(action.value);
        }
        return;
    }
    case UiAction::Kind::TypeText: {
        InputField* field = enabledWidget<InputField>(*object);
        if (field == nullptr) {
            wrongKind("an input field");
            return;
        }
        if (field->isUsable()) {
            focus(scene, *field);
            field->type(action.text);
            endEditing(*field);
        }
        return;
    }
    }
}

void UiSystem::render(Scene& scene, const Screen& screen, DrawList& list) const {
    for (const UiNode& node : UiTree::collect(scene, screen)) {
        UiPaintState state;
        state.rect = node.rect;
        state.scale = node.scale;
        state.dimmed = node.dimmed;
        state.focused = node.object->id() == focusedField_;
        state.minTextSize = UiTree::textPixels(0, 0, screen);
        const std::uint64_t id = node.object->id();
        state.pressed = shownPressed(id);
        // Painted aside first, to be marked as a layer or not once it is known what it holds.
        painted_.clearAll();
        for (const auto& component : node.object->components()) {
            if (const auto* widget = dynamic_cast<const UiWidget*>(component.get());
                widget != nullptr && widget->enabled) {
                widget->paint(state, painted_);
            }
        }
        // Round shapes are many thin triangles to a window's renderer: a control drawn with them (a
        // round button, a slider's knob, a gauge's ring) is marked as a picture the backend may keep
        // while it does not change. The object's id tells it apart from the other layers.
        const bool layer =
            std::any_of(painted_.items.begin(), painted_.items.end(), [](const DrawItem& item) {
                return std::holds_alternative<DrawCircle>(item) || std::holds_alternative<DrawPolygon>(item);
            });
        if (layer) {
            list.add(DrawLayerBegin{id});
        }
        for (DrawItem& item : painted_.items) {
            list.items.push_back(std::move(item));
        }
        if (layer) {
            list.add(DrawLayerEnd{});
        }
    }
}

} // namespace radarline
