#pragma once

#include "engine/util/Prefetch.h"

#include <memory>
#include <type_traits>

namespace radarline {

class SceneObject;
class Component;

// Walks every reference a component holds to scene objects or to other components, so that a copy of
// a template can point its references at its own parts. Components list their references in
// visitReferences() (behaviours in their one list of fields, see FieldWalk); the copier decides what each
// one becomes.
class ReferenceVisitor {
public:
    virtual ~ReferenceVisitor() = default;
    virtual void visitObject(SceneObject*& ref) = 0;
    virtual void visitComponent(Component*& ref) = 0;

    template <typename T> void operator()(T*& ref) {
        if constexpr (std::is_base_of_v<Component, T>) {
            Component* base = ref;
            visitComponent(base);
            ref = static_cast<T*>(base);
        } else {
            static_assert(std::is_same_v<T, SceneObject>, "references are to scene objects or components");
            visitObject(ref);
        }
    }

    template <typename... T> void all(T*&... refs) { ((*this)(refs), ...); }
};

// A part of a scene object: a behaviour, a collider, a text label, a sound source... The object owns
// its components; copying an object copies each component with clone(). Each starts on a cache line of
// its own, so that what a step reads of a part (laid out first in the classes read every step) costs
// the fewest lines.
class alignas(kCacheLineBytes) Component {
public:
    virtual ~Component() = default;

    SceneObject& owner() const { return *owner_; }

    virtual std::unique_ptr<Component> clone() const = 0;
    virtual void visitReferences(ReferenceVisitor&) {}

    // Called once the component sits on its object (also for copies), for components that register with
    // an engine system.
    virtual void attached() {}
    // Called when the object is destroyed or its scene is unloaded.
    virtual void detached() {}
    // Once per frame on live objects, after the behaviours' frame step, with the frame's scaled time:
    // animators, particles and the like advance here.
    virtual void frameTick(float /*scaledSeconds*/) {}
    // Whether the class has a frame tick of its own: the scene's frame step calls only those that do.
    // A class it cannot tell about (one not made with ComponentOf) is called.
    virtual bool ticksEachFrame() const { return true; }
    // Whether this component is of the class whose kind key is `kind` (see ComponentOf), or of one made
    // from it. Only classes made with ComponentOf have kind keys; for the others it says no.
    virtual bool isKindOf(const void* /*kind*/) const { return false; }

protected:
    Component() = default;
    Component(const Component&) : owner_(nullptr) {}
    Component& operator=(const Component&) = delete;

private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
};

namespace component_detail {

// Whether `Derived` (or a class between it and Component) overrides frameTick: the member pointer found
// by name lookup then belongs to that class. One that cannot be looked at from here counts as overridden.
template <typename Derived> constexpr bool overridesFrameTick() {
    if constexpr (requires { &Derived::frameTick; }) {
        return !std::is_same_v<decltype(&Derived::frameTick), void (Component::*)(float)>;
    } else {
        return true;
    }
}

// One address per class: the class's kind key.
template <typename T> inline constexpr char kKindKey = 0;

} // namespace component_detail

// Gives a component its clone() from its copy constructor, and a kind key, so that an object finds its
// component of a class by comparing keys rather than by a dynamic_cast per component: objects look up
// their animators and colliders every step.
template <typename Derived, typename Base = Component> class ComponentOf : public Base {
public:
    // The class this kind key belongs to; a class made from Derived without ComponentOf inherits it.
    using ComponentKind = Derived;

    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    bool ticksEachFrame() const override { return component_detail::overridesFrameTick<Derived>(); }
    bool isKindOf(const void* kind) const override {
        return kind == &component_detail::kKindKey<Derived> || Base::isKindOf(kind);
    }
};

namespace component_detail {

// Made with ComponentOf<T, ...> itself: its kind key then answers for T and every class made from it.
template <typename T> constexpr bool hasKindKey() {
    if constexpr (requires { typename T::ComponentKind; }) {
        return std::is_same_v<typename T::ComponentKind, T>;
    } else {
        return false;
    }
}

} // namespace component_detail

// A member that a copy does not inherit: runtime handles (physics bodies, voices) start empty in a copy.
template <typename T> class NotCopied {
public:
    NotCopied() = default;
    NotCopied(T value) : value_(value) {}
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }
    NotCopied& operator=(T value) {
        value_ = value;
        return *this;
    }
    operator T() const { return value_; }
    T get() const { return value_; }
    T operator->() const { return value_; }

private:
    T value_{};
};

} // namespace radarline
