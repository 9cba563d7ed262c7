#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

#include <memory>

namespace radarline {

// The rearm item of the shop: each step shortens the launcher's rearm time (RearmUpdate of the game
// state).
// Every press clicks, also a refused one, so the player hears that the button took the touch.
class RearmUpdate : public BehaviourOf<RearmUpdate> {
public:
    explicit RearmUpdate(GameState& state) : state_(&state) {}

    std::shared_ptr<const AudioClip> impact3;

    void RearmSpeedPlus();
    void RearmSpeedMinus();
    std::string_view typeName() const override { return "RearmUpdate"; }
    void fields(FieldWalk& visit) override;

private:
    GameState* state_;
};

} // namespace radarline
