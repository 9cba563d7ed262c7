#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineNames.h"
#include "engine/scene/Transform.h"
#include "engine/util/Prefetch.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace radarline {

class Behaviour;
class Collider;
class PhysicsWorld;
class Scene;

// A thing in a scene: a name, a tag, an active flag, a transform and its components. Objects are made
// and owned by their scene. Each starts on a cache line, so that what a step reads of it (see the
// members) lies in its first two lines, which the scene's walks ask for ahead.
class alignas(kCacheLineBytes) SceneObject {
public:
    SceneObject(Scene& scene, std::string name, std::uint64_t id);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    Scene& scene() const { return *scene_; }
    std::uint64_t id() const { return id_; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return active_; }
    void setActive(bool active);
    // Active itself and under active parents: only such objects take steps, contacts and are found.
    bool activeInHierarchy() const;
    // Destruction was requested; the object takes no further steps or contacts.
    bool isDestroyed() const { return destroyed_; }
    // Active, not destroyed: the object takes part in the scene.
    bool isLive() const { return !destroyed_ && activeInHierarchy(); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <typename T, typename... Args> T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    void attach(std::unique_ptr<Component> component);

    template <typename T> T* get() const {
        if constexpr (component_detail::hasKindKey<T>()) {
            for (const auto& c : components_) {
                if (c->isKindOf(&component_detail::kKindKey<T>)) {
                    return static_cast<T*>(c.get());
                }
            }
        } else {
            for (const auto& c : components_) {
                if (auto* typed = dynamic_cast<T*>(c.get())) {
                    return typed;
                }
            }
        }
        return nullptr;
    }
    template <typename T> T* getInChildren() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The world placement of this object may have changed (the transform calls this for each object
    // under one that moved): the physics hears of it.
    void placementChanged();

    // Asks for the lines of the object that a step reads: its state, the physics' marks and the
    // transform's local and kept world placement.
    void prefetchHot() const { prefetchBytes(this, 2 * kCacheLineBytes); }
    // False only when the object is surely not live; reads nothing beyond its first line, nor any
    // parent, so that a walk can ask it of objects ahead of where it stands.
    bool mayBeLive() const { return !destroyed_ && activeKept_ != 0; }

private:
    friend class Scene;
    friend class PhysicsWorld;
    friend class Transform;

    static constexpr std::uint32_t kNotMovedInPhysics = static_cast<std::uint32_t>(-1);

    // Forgets the kept activeInHierarchy() here and under here: switched, or moved to another parent.
    void forgetActive();

    // What every step reads comes first: the object's state, the physics' marks and the hot part of the
    // transform share its first line, so that a move of an object that has no colliders (the pictures,
    // tags and trails under a mover) costs one line; a mover's move and its placement in the physics
    // read its first two. Ids, names and the component lists come after.
    Scene* scene_;
    // Its place in the physics' list of objects moved since their colliders were placed; set and read
    // by the physics alone. Kept here, beside the transform a move has just written, so that a move
    // costs the physics no visit to memory of its own.
    std::uint32_t physicsMovedIndex_ = kNotMovedInPhysics;
    bool active_ : 1 = true;
    bool destroyed_ : 1 = false;
    // Destroyed and taken out of the scene's lists at the end of that frame: nothing files it again.
    bool removed_ : 1 = false;
    // Whether colliders_ holds any, and whether just one, kept by the physics: a move and a pass ask
    // this, not the list.
    bool hasColliders_ : 1 = false;
    bool soleCollider_ : 1 = false;
    // Set by the scene around a fixed step's physics pass while the object has behaviours that start
    // only after it (made or woken during the step): its new colliders wait for the next pass.
    bool startsAfterPass_ : 1 = false;
    // activeInHierarchy() as last worked out, or -1. Asked many times a step (every step, contact and
    // collider asks), and changed rarely. An object keeps it only while every object above it does.
    mutable signed char activeKept_ = -1;
    Transform transform_;
    std::uint64_t id_;
    // The colliders among the components, kept by the physics, so that a move reaches it without a
    // search.
    std::vector<Collider*> colliders_;
    std::vector<std::unique_ptr<Component>> components_;
    // The behaviours among the components, in the same order: contacts are delivered through these.
    std::vector<Behaviour*> behaviours_;
    std::string name_;
    std::string tag_ = engine_names::kUntagged;
};

template <typename T> T* SceneObject::getInChildren() const {
    if (T* own = get<T>()) {
        return own;
    }
    for (Transform* child : transform_.children()) {
        if (T* found = child->owner().getInChildren<T>()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace radarline
