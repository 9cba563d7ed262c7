#pragma once

#include "engine/math/Quat.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/BehaviourList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TagIndex.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace radarline {

class Engine;

// One loaded scene: its objects in the order they were made, its physics, and the bookkeeping of
// starts and destroys. Destroyed objects leave the scene at the end of the frame but their memory is
// kept until the scene goes, so a reference held by a behaviour never dangles; it just reads
// isDestroyed().
class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }
    PhysicsWorld& physics() { return physics_; }

    // A new, empty object, at the origin of its parent.
    SceneObject& create(std::string name, SceneObject* parent = nullptr);
    // A deep copy of `original` and everything under it, named "<name>(Clone)", standing at the root
    // of the scene at the given world placement. References inside the copied subtree are pointed at the
    // copy's own parts; references to anything else stay as they were. Starts run before the copy's
    // first step, so fields set right after this call are in place by then.
    SceneObject& instantiate(const SceneObject& original, Vec3 position, Quat rotation);
    SceneObject& instantiate(const SceneObject& original);
    // Takes the object and its children out at the end of the frame; from now on they take no steps
    // and no contacts. Destroying twice is harmless.
    void destroy(SceneObject& object);

    // The first live object of that name, in creation order. Kept by name, like tags.
    SceneObject* find(std::string_view name) const;
    // Every object of that name among objects(), in the same order, live or not: what a walk over the
    // scene would meet of that name, for the cost of those alone.
    const std::vector<SceneObject*>& objectsNamed(std::string_view name) const {
        return names_.withTag(name);
    }
    // The live objects bearing the tag, in creation order; the first of them, or null. Kept by tag, so
    // cheap enough for every fixed step.
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    SceneObject* findWithTag(std::string_view tag) const;
    // The behaviours of class T, or of classes derived from it, on live objects, in the order the scene
    // calls them; started or not yet, enabled or not. The first of them, or null.
    template <typename T> std::vector<T*> findBehaviours() const;
    template <typename T> T* findBehaviour() const;
    // The objects still in the scene (destroyed ones leave at the end of the frame), in creation order.
    const std::vector<SceneObject*>& objects() const { return objects_; }
    // The object of that id among objects(), or null; found by search, not by a walk over the scene.
    SceneObject* objectWithId(std::uint64_t id) const;
    // Changes whenever an object of the scene is renamed; never 0.
    std::uint64_t namesSerial() const { return namesSerial_; }

    // A behaviour has landed on one of this scene's objects: it joins the callback lists and waits for
    // its start.
    void adopt(Behaviour& behaviour);

    // Driven by the engine loop.
    void queueStart(Behaviour& behaviour);
    void runPendingStarts();
    // One fixed step; the physics pass in it covers `seconds`, the clock's fixed step.
    void fixedStep(float seconds);
    void frameStep(float scaledSeconds);
    void endFrame();

private:
    friend class SceneObject;
    using BehaviourKind = bool (*)(const Behaviour&);

    void retagged(SceneObject& object, std::string_view oldTag);
    void renamed(SceneObject& object, std::string_view oldName);
    // A component with a frame tick has landed on one of this scene's objects.
    void frameTickerAttached(Component& component);
    std::vector<Behaviour*> collectBehaviours(BehaviourKind isKind) const;
    void dispatchContacts(const std::vector<ContactEvent>& events);
    // Marks the live objects with behaviours still waiting to start before a pass, and unmarks them after.
    void markStartingAfterPass();
    void unmarkStartingAfterPass();
    void collectSubtree(const SceneObject& root, std::vector<const SceneObject*>& out) const;
    // Takes the destroyed objects out of every list the scene keeps; reorders `gone`.
    void removeFromLists(std::vector<SceneObject*>& gone);

    Engine* engine_;
    std::string name_;
    // Declared before the objects: colliders leave the world when objects are torn down.
    PhysicsWorld physics_;
    std::vector<std::unique_ptr<SceneObject>> storage_;
    std::vector<SceneObject*> objects_;
    // The ids of objects_, beside them: the end of the frame finds the destroyed ones here, without a
    // visit to any object.
    std::vector<std::uint64_t> objectIds_;
    std::vector<SceneObject*> pendingDestroy_;
    std::vector<Behaviour*> pendingStart_;
    // The live objects whose behaviours start after the pass of the step under way; kept for its memory.
    std::vector<SceneObject*> startingAfterPass_;
    std::uint64_t nextId_ = 1;
    std::uint64_t namesSerial_ = 1;
    // Only the behaviours that have the callback, so a step costs what it calls.
    BehaviourList fixedSteppers_;
    BehaviourList frameSteppers_;
    // The components with a frame tick, by object in creation order and then in their object's order:
    // the order a walk over every object's components would tick them in, without the walk.
    // Each carries its object and the object's id, so the walk asks for an object's memory before it
    // gets there and removal finds an object's parts without reading any part.
    struct FrameTicker {
        std::uint64_t objectId;
        SceneObject* object;
        Component* component;
    };
    std::vector<FrameTicker> frameTickers_;
    // Where the frame step's walk over them is, while it runs.
    std::size_t tickingAt_ = kNotTicking;
    static constexpr std::size_t kNotTicking = static_cast<std::size_t>(-1);
    // Every behaviour, by its exact class.
    std::unordered_map<std::type_index, BehaviourList> byClass_;
    TagIndex tags_{&SceneObject::tag};
    // Looking up by name is done every fixed step by some behaviours.
    TagIndex names_{&SceneObject::name};
};

template <typename T> std::vector<T*> Scene::findBehaviours() const {
    static_assert(std::is_base_of_v<Behaviour, T>, "behaviours are found by a behaviour class");
    std::vector<T*> found;
    for (Behaviour* behaviour :
         collectBehaviours([](const Behaviour& b) { return dynamic_cast<const T*>(&b) != nullptr; })) {
        found.push_back(static_cast<T*>(behaviour));
    }
    return found;
}

template <typename T> T* Scene::findBehaviour() const {
    const std::vector<T*> found = findBehaviours<T>();
    return found.empty() ? nullptr : found.front();
}

} // namespace radarline
