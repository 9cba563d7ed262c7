#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/FieldWalk.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace radarline {

class Collider;
class Engine;
class Scene;

// The callbacks a behaviour can have, as bits: the scene calls a behaviour only for those its class
// overrides, so a step does not visit every behaviour for every callback.
enum BehaviourCallback : std::uint32_t {
    kFixedUpdateCallback = 1u << 0,
    kUpdateCallback = 1u << 1,
    kCollisionEnterCallback = 1u << 2,
    kCollisionExitCallback = 1u << 3,
    kTriggerEnterCallback = 1u << 4,
    kTriggerStayCallback = 1u << 5,
    kTriggerExitCallback = 1u << 6,
    kAllCallbacks = (1u << 7) - 1,
};

// Which callbacks a class overrides, and the class the answer is for.
struct BehaviourCallbacks {
    std::uint32_t mask = kAllCallbacks;
    const std::type_info* type = nullptr;
};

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
    void visitFields(FieldVisitor& visit) const;
    // A copy's references, pointed at its own parts: those on the same list as the dump's fields.
    void visitReferences(ReferenceVisitor& visit) final;

    // Queues the start and joins the scene's callback lists; behaviours do their setting up in start().
    void attached() final;

    // The callbacks this behaviour's own class overrides. A class made with BehaviourOf answers for
    // itself; for any other (a class derived from one without its own BehaviourOf), the type does not
    // match and the scene calls every callback, as it must when it cannot tell.
    virtual BehaviourCallbacks callbacks() const { return {}; }
    bool hasCallback(std::uint32_t callback) const { return (callbackMask_ & callback) != 0; }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled(other.enabled) {}

    // The behaviour's fields, listed once (see FieldWalk): they make both its dump and its copies'
    // remapping.
    virtual void fields(FieldWalk& /*visit*/) {}

    SceneObject& gameObject() const { return owner(); }
    Transform& transform() const { return owner().transform(); }
    Scene& scene() const { return owner().scene(); }
    Engine& engine() const;

private:
    friend class Scene;
    bool started_ = false;
    bool queuedForStart_ = false;
    // Set as the behaviour joins its scene, from callbacks().
    std::uint32_t callbackMask_ = kAllCallbacks;
};

namespace behaviour_detail {

// Whether `Derived` (or a class between it and Behaviour) overrides the callback: the member pointer
// found by name lookup then belongs to that class, not to Behaviour. A callback that cannot be looked
// at from here (overridden as private) counts as overridden.
template <typename Derived> constexpr std::uint32_t overriddenCallbacks() {
    using Plain = void (Behaviour::*)();
    using WithOther = void (Behaviour::*)(Collider&);
    std::uint32_t mask = 0;
    if constexpr (requires { &Derived::fixedUpdate; }) {
        mask |= std::is_same_v<decltype(&Derived::fixedUpdate), Plain> ? 0u : kFixedUpdateCallback;
    } else {
        mask |= kFixedUpdateCallback;
    }
    if constexpr (requires { &Derived::update; }) {
        mask |= std::is_same_v<decltype(&Derived::update), Plain> ? 0u : kUpdateCallback;
    } else {
        mask |= kUpdateCallback;
    }
    if constexpr (requires { &Derived::onCollisionEnter; }) {
        mask |=
            std::is_same_v<decltype(&Derived::onCollisionEnter), WithOther> ? 0u : kCollisionEnterCallback;
    } else {
        mask |= kCollisionEnterCallback;
    }
    if constexpr (requires { &Derived::onCollisionExit; }) {
        mask |= std::is_same_v<decltype(&Derived::onCollisionExit), WithOther> ? 0u : kCollisionExitCallback;
    } else {
        mask |= kCollisionExitCallback;
    }
    if constexpr (requires { &Derived::onTriggerEnter; }) {
        mask |= std::is_same_v<decltype(&Derived::onTriggerEnter), WithOther> ? 0u : kTriggerEnterCallback;
    } else {
        mask |= kTriggerEnterCallback;
    }
    if constexpr (requires { &Derived::onTriggerStay; }) {
        mask |= std::is_same_v<decltype(&Derived::onTriggerStay), WithOther> ? 0u : kTriggerStayCallback;
    } else {
        mask |= kTriggerStayCallback;
    }
    if constexpr (requires { &Derived::onTriggerExit; }) {
        mask |= std::is_same_v<decltype(&Derived::onTriggerExit), WithOther> ? 0u : kTriggerExitCallback;
    } else {
        mask |= kTriggerExitCallback;
    }
    return mask;
}

} // namespace behaviour_detail

// Gives a behaviour its clone() from its copy constructor, and tells the scene which callbacks it has.
// A behaviour derived from another behaviour class names that class as `Base`.
template <typename Derived, typename Base = Behaviour> class BehaviourOf : public ComponentOf<Derived, Base> {
public:
    using ComponentOf<Derived, Base>::ComponentOf;

    BehaviourCallbacks callbacks() const override {
        return {behaviour_detail::overriddenCallbacks<Derived>(), &typeid(Derived)};
    }
};

} // namespace radarline
