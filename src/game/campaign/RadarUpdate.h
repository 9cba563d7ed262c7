#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

#include <memory>

namespace radarline {

// The radar speed item of the shop: each step turns the sweep faster (RadarUpdate of the game state).
// Every press clicks, also a refused one, so the player hears that the button took the touch.
class RadarUpdate : public BehaviourOf<RadarUpdate> {
public:
    explicit RadarUpdate(GameState& state) : state_(&state) {}

    std::shared_ptr<const AudioClip> impact3;

    void RadarSpeedPlus();
    void RadarSpeedMinus();
    std::string_view typeName() const override { return "RadarUpdate"; }
    void fields(FieldWalk& visit) override;

private:
    GameState* state_;
};

} // namespace radarline
