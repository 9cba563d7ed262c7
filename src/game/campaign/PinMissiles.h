#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

// The needle of the shop's missiles gauge: at each fixed step it turns its object, in world space, to the
// angle of Ammo on the dial.
class PinMissiles : public BehaviourOf<PinMissiles> {
public:
    explicit PinMissiles(GameState& state) : state_(&state) {}

    void fixedUpdate() override;
    std::string_view typeName() const override { return "PinMissiles"; }

private:
    GameState* state_;
};

} // namespace radarline
