#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {
class Animator;
}

namespace radarline::radar {

// In a namespace of their own: the engine's vector maths has a dot() of its own.

// A radar blip: lit when the sweep touches it, dark again once its blink has run past half its length.
class dot : public BehaviourOf<dot> {
public:
    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(Collider& other) override;
    std::string_view typeName() const override { return "dot"; }

private:
    // Looked up once: the blip steps every fixed step.
    Animator* animator_ = nullptr;
};

// The same blip under its other name.
class madefor : public BehaviourOf<madefor> {
public:
    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(Collider& other) override;
    std::string_view typeName() const override { return "madefor"; }

private:
    // Looked up once: the blip steps every fixed step.
    Animator* animator_ = nullptr;
};

} // namespace radarline::radar
