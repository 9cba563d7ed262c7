#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

#include <memory>

namespace radarline {

// The missile speed item of the shop: each step makes the interceptors faster and more agile
// (RocketUpdate of the game state).
// Every press clicks, also a refused one, so the player hears that the button took the touch.
class RocketUpdate : public BehaviourOf<RocketUpdate> {
public:
    explicit RocketUpdate(GameState& state) : state_(&state) {}

    std::shared_ptr<const AudioClip> impact3;

    void MissileSpeedPlus();
    void MissileSpeedMinus();
    std::string_view typeName() const override { return "RocketUpdate"; }
    void fields(FieldWalk& visit) override;

private:
    GameState* state_;
};

} // namespace radarline
