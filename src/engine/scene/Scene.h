#pragma once

#include "engine/math/Quat.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace radarline {

class Behaviour;
class Camera;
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

    // The first live object of that name, in creation order.
    SceneObject* find(std::string_view name) const;
    // The objects still in the scene (destroyed ones leave at the end of the frame), in creation order.
    const std::vector<SceneObject*>& objects() const { return objects_; }
    // The first live camera marked as main.
    Camera* mainCamera() const;

    // Driven by the engine loop.
    void queueStart(Behaviour& behaviour);
    void runPendingStarts();
    void fixedStep();
    void frameStep(float scaledSeconds);
    void endFrame();

private:
    void dispatchContacts(const std::vector<ContactEvent>& events);
    void collectSubtree(const SceneObject& root, std::vector<const SceneObject*>& out) const;

    Engine* engine_;
    std::string name_;
    // Declared before the objects: colliders leave the world when objects are torn down.
    PhysicsWorld physics_;
    std::vector<std::unique_ptr<SceneObject>> storage_;
    std::vector<SceneObject*> objects_;
    std::vector<SceneObject*> pendingDestroy_;
    std::vector<Behaviour*> pendingStart_;
    std::uint64_t nextId_ = 1;
};

} // namespace radarline
