/*
 * Answers the bot's questions by searching the active scene afresh on each call, keeping nothing
 * between calls but the engine reference. Lookups by object name go through the scene's find,
 * while lookups by what a click or an edit does walk the objects and compare the receivers bound
 * to their events. The names that buttonDoing and fieldDoing return can be passed on to the
 * queries that take a name. Without an active scene the scene queries give an empty result, or 1
 * for the units per pixel.
 */
#include "app/bot/PlayerView.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/EngineNames.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"
#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"

namespace radarline {

namespace {

constexpr std::string_view kCloneSuffix = engine_names::kCloneSuffix;

// The name must be longer than the suffix: that keeps the subtraction below from wrapping around,
// and a name that is nothing but the suffix is no copy.
bool isCopy(const SceneObject& object) {
    const std::string& name = object.name();
    return name.size() > kCloneSuffix.size() &&
           std::string_view(name).substr(name.size() - kCloneSuffix.size()) == kCloneSuffix;
}

// Whether one of the event's receivers is `operation` ("Class.operation"), as the dump's binds show it.
bool doesOperation(const UiEvent& event, std::string_view operation) {
    for (const UiBinding& binding : event.bindings) {
        // A binding without a receiver has no type name to compare, so it can match nothing.
        if (binding.target == nullptr) {
            continue;
        }
        // A receiver of type "NewGame" bound to "ContinueGame" gives "NewGame.ContinueGame", which
        // must equal the whole of `operation`.
        std::string name(binding.target->typeName());
        name.append(".").append(binding.operation);
        if (name == operation) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string PlayerView::sceneName() const {
    return engine_.hasActiveScene() ? engine_.scene().name() : std::string();
}

std::vector<PlayerView::Blip> PlayerView::litAircraft() const {
    std::vector<Blip> out;
    if (!engine_.hasActiveScene()) {
        return out;
    }
    for (const SceneObject* object : engine_.scene().objects()) {
        // The tag alone is not enough: only copies count, so a tagged object without the clone
        // suffix is never reported as a blip.
        if (!object->isLive() || !object->compareTag(tag_names::kEnemy) || !isCopy(*object)) {
            continue;
        }
        const Animator* animator = object->get<Animator>();
        // The animator's "Col" flag decides whether the aircraft is lit; one without an animator
        // is never seen.
        if (animator != nullptr && animator->getBool("Col")) {
            out.push_back({object->id(), object->transform().position().xy()});
        }
    }
    return out;
}

std::vector<PlayerView::Blip> PlayerView::threats() const {
    std::vector<Blip> out;
    if (!engine_.hasActiveScene()) {
        return out;
    }
    for (const SceneObject* object : engine_.scene().objects()) {
        const std::string& name = object->name();
        // Matched by exact name and with no test of being lit, unlike the aircraft above.
        if (object->isLive() &&
            (name == object_names::kEnemyMissileCopy || name == object_names::kJammingPulseCopy)) {
            out.push_back({object->id(), object->transform().position().xy()});
        }
    }
    return out;
}

std::optional<Vec2> PlayerView::crosshair() const {
    if (!engine_.hasActiveScene()) {
        return std::nullopt;
    }
    const SceneObject* cross = engine_.scene().find(object_names::kCrosshair);
    if (cross == nullptr) {
        return std::nullopt;
    }
    return cross->transform().position().xy();
}

std::optional<Vec2> PlayerView::toScreen(Vec2 world) const {
    if (!engine_.hasActiveScene()) {
        return std::nullopt;
    }
    const Camera* camera = mainCamera(engine_.scene());
    if (camera == nullptr) {
        return std::nullopt;
    }
    // Play is flat, so the point is taken at depth 0.
    return camera->worldToScreen({world.x, world.y, 0}, engine_.screen());
}

Vec2 PlayerView::screenSize() const {
    return {static_cast<float>(engine_.screen().width), static_cast<float>(engine_.screen().height)};
}

float PlayerView::unitsPerPixel() const {
    if (!engine_.hasActiveScene()) {
        return 1;
    }
    const Camera* camera = mainCamera(engine_.scene());
    // Without a camera the answer is 1, as without a scene, so a caller that multiplies or divides
    // by it still gets a usable number.
    return camera != nullptr ? camera->unitsPerPixel(engine_.screen()) : 1;
}

const Button* PlayerView::button(std::string_view objectName) const {
    if (!engine_.hasActiveScene()) {
        return nullptr;
    }
    const SceneObject* object = engine_.scene().find(objectName);
    if (object == nullptr) {
        return nullptr;
    }
    const Button* found = object->get<Button>();
    // Only a disabled component is turned away here; whether the button can be pressed now is
    // asked in usable().
    return found != nullptr && found->enabled ? found : nullptr;
}

std::optional<Vec2> PlayerView::centreOf(std::string_view objectName) const {
    if (!engine_.hasActiveScene()) {
        return std::nullopt;
    }
    const SceneObject* object = engine_.scene().find(objectName);
    if (object == nullptr) {
        return std::nullopt;
    }
    // The middle is the mean of the corners: a rect from (100, 40) to (300, 80) gives (200, 60).
    const Rect r = UiSystem::screenRect(*object, engine_.screen());
    return Vec2{(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
}

std::optional<std::string> PlayerView::buttonDoing(std::string_view operation) const {
    if (!engine_.hasActiveScene()) {
        return std::nullopt;
    }
    for (const SceneObject* object : engine_.scene().objects()) {
        if (!object->isLive()) {
            continue;
        }
        const Button* found = object->get<Button>();
        // The first match in the scene's object order wins. A match may still be out of use or
        // covered, so the caller asks usable() before pressing.
        if (found != nullptr && found->enabled && doesOperation(found->onClick, operation)) {
            return object->name();
        }
    }
    return std::nullopt;
}

std::optional<std::string> PlayerView::fieldDoing(std::string_view operation) const {
    if (!engine_.hasActiveScene()) {
        return std::nullopt;
    }
    for (const SceneObject* object : engine_.scene().objects()) {
        if (!object->isLive()) {
            continue;
        }
        const InputField* found = object->get<InputField>();
        // Stricter than buttonDoing: the field must be usable too. The operation may be bound to
        // either event, each change or the end of the edit.
        if (found != nullptr && found->enabled && found->isUsable() &&
            (doesOperation(found->onValueChanged, operation) || doesOperation(found->onEndEdit, operation))) {
            return object->name();
        }
    }
    return std::nullopt;
}

std::string PlayerView::fieldText(std::string_view objectName) const {
    if (!engine_.hasActiveScene()) {
        return {};
    }
    const SceneObject* object = engine_.scene().find(objectName);
    const InputField* field = object != nullptr ? object->get<InputField>() : nullptr;
    // Empty text can mean an empty field or no field at all; a caller that must tell them apart
    // looks for the field first, as the menu player does with fieldDoing.
    return field != nullptr ? field->text() : std::string();
}

bool PlayerView::usable(std::string_view objectName) const {
    // A button under a prompt looks out of use, and is.
    const Button* found = button(objectName);
    // The order matters: button() gives null without an active scene, so the scene is asked for
    // only when there is one. The last test looks for anything lying over the button's object.
    return found != nullptr && found->isUsable() &&
           UiTree::coveredBy(engine_.scene(), engine_.screen(), found->owner()) == nullptr;
}

bool PlayerView::shown(std::string_view objectName) const {
    return engine_.hasActiveScene() && engine_.scene().find(objectName) != nullptr;
}

std::string PlayerView::label(std::string_view objectName) const {
    if (!engine_.hasActiveScene()) {
        return {};
    }
    const SceneObject* object = engine_.scene().find(objectName);
    if (object == nullptr) {
        return {};
    }
    const TextLabel* text = object->get<TextLabel>();
    return text != nullptr ? text->text : std::string();
}

} // namespace radarline
