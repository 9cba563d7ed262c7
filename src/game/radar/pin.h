#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

// A sweep of fixed speed, whatever the upgrades: 1.1 degrees a step, clockwise.
class pin : public BehaviourOf<pin> {
public:
    static constexpr float kDegreesPerStep = 1.1f;

    void fixedUpdate() override { transform().rotate({0, 0, 1}, -kDegreesPerStep, Space::Self); }
    std::string_view typeName() const override { return "pin"; }
};

} // namespace radarline
