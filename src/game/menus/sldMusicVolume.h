#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

// Ties the slider on its own object to the music volume: the slider shows the volume when it starts,
// and from then on the volume follows the slider at every frame.
class sldMusicVolume : public BehaviourOf<sldMusicVolume> {
public:
    explicit sldMusicVolume(GameState& state) : state_(&state) {}

    void start() override;
    void update() override;

    std::string_view typeName() const override { return "sldMusicVolume"; }

private:
    GameState* state_;
};

} // namespace radarline
