/*
 * Passes an object's changes on to its scene: new names, new tags and components that tick each
 * frame, while moves go to the physics. Setting an equal value does nothing. Whether the object is
 * active under its parents is worked out when asked and kept until a switch forgets it for the
 * subtree.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

#include <utility>

namespace radarline {

SceneObject::SceneObject(Scene& scene, std::string name, std::uint64_t id)
    : scene_(&scene), transform_(*this), id_(id), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::setName(std::string name) {
    if (name == name_) {
        return;
    }
    const std::string old = std::exchange(name_, std::move(name));
    scene_->renamed(*this, old);
}

void SceneObject::setTag(std::string tag) {
    if (tag == tag_) {
        return;
    }
    const std::string old = std::exchange(tag_, std::move(tag));
    scene_->retagged(*this, old);
}

void SceneObject::placementChanged() {
    if (hasColliders_) {
        scene_->physics().objectMoved(*this);
    }
}

bool SceneObject::activeInHierarchy() const {
    if (activeKept_ < 0) {
        const Transform* parent = transform_.parent();
        // A switched-off object keeps 0 without asking its parent, which stays right whatever is
        // switched above it.
        const bool active = active_ && (parent == nullptr || parent->owner().activeInHierarchy());
        activeKept_ = active ? 1 : 0;
    }
    return activeKept_ == 1;
}

void SceneObject::setActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    forgetActive();
}

void SceneObject::forgetActive() {
    // Nothing under an object that keeps no answer keeps one.
    if (activeKept_ < 0) {
        return;
    }
    activeKept_ = -1;
    for (Transform* child : transform_.children()) {
        child->owner().forgetActive();
    }
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // Taken before the move below leaves the pointer null; the component itself stays where it is
    // when the list grows.
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (ref.ticksEachFrame()) {
        scene_->frameTickerAttached(ref);
    }
    ref.attached();
}

} // namespace radarline
