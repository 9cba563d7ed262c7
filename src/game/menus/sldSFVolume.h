#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

// Ties the slider on its own object to the effects volume: the slider shows the volume when it starts,
// and from then on the volume follows the slider at every frame.
class sldSFVolume : public BehaviourOf<sldSFVolume> {
public:
    explicit sldSFVolume(GameState& state) : state_(&state) {}

    void start() override;
    void update() override;

    std::string_view typeName() const override { return "sldSFVolume"; }

private:
    GameState* state_;
};

} // namespace radarline
