#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

// The needle of the shop's missile speed gauge: at each fixed step it turns its object, in world space, to
// the angle of RocketUpdate on the dial.
class PinMisileSpeed : public BehaviourOf<PinMisileSpeed> {
public:
    explicit PinMisileSpeed(GameState& state) : state_(&state) {}

    void fixedUpdate() override;
    std::string_view typeName() const override { return "PinMisileSpeed"; }

private:
    GameState* state_;
};

} // namespace radarline
