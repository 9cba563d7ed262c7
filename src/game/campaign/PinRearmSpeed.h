#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

// The needle of the shop's rearm speed gauge: at each fixed step it turns its object, in world space, to the
// angle of RearmUpdate on the dial.
class PinRearmSpeed : public BehaviourOf<PinRearmSpeed> {
public:
    explicit PinRearmSpeed(GameState& state) : state_(&state) {}

    void fixedUpdate() override;
    std::string_view typeName() const override { return "PinRearmSpeed"; }

private:
    GameState* state_;
};

} // namespace radarline
