#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

// The needle of the shop's radar speed gauge: at each fixed step it turns its object, in world space, to the
// angle of RadarUpdate on the dial.
class pinRadarSpeed : public BehaviourOf<pinRadarSpeed> {
public:
    explicit pinRadarSpeed(GameState& state) : state_(&state) {}

    void fixedUpdate() override;
    std::string_view typeName() const override { return "pinRadarSpeed"; }

private:
    GameState* state_;
};

} // namespace radarline
