#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/SceneObject.h"

#include <string_view>

namespace radarline {

class Collider;
class Engine;
class Scene;

// Game logic on a scene object. The engine calls, in its order: start (once, before the object's first
// step), fixed step, frame step, and contact callbacks after each physics pass. Inactive or destroyed
// objects get no calls.
class Behaviour : public Component {
public:
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void onCollisionEnter(Collider& /*other*/) {}
    virtual void onCollisionExit(Collider& /*other*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

    bool enabled = true;
    bool hasStarted() const { return started_; }

    // For dumps: the behaviour's class name and every field under its own name. Game behaviours fill
    // both in; a behaviour without a name is left out of dumps.
    virtual std::string_view typeName() const { return {}; }
    virtual void visitFields(FieldVisitor& /*visit*/) const {}

    // Queues the start; behaviours do their setting up in start().
    void attached() final;

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled(other.enabled) {}

    SceneObject& gameObject() const { return owner(); }
    Transform& transform() const { return owner().transform(); }
    Scene& scene() const { return owner().scene(); }
    Engine& engine() const;

private:
    friend class Scene;
    bool started_ = false;
    bool queuedForStart_ = false;
};

// Gives a behaviour its clone() from its copy constructor.
template <typename Derived> using BehaviourOf = ComponentOf<Derived, Behaviour>;

} // namespace radarline
