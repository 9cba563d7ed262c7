#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

#include <memory>

namespace radarline {

// The missiles item of the shop: ten interceptors a step (Ammo of the game state).
// Every press clicks, also a refused one, so the player hears that the button took the touch.
class buyRocket : public BehaviourOf<buyRocket> {
public:
    explicit buyRocket(GameState& state) : state_(&state) {}

    std::shared_ptr<const AudioClip> impact3;

    void MissilesNumberPlus();
    void MissilesNumberMinus();
    std::string_view typeName() const override { return "buyRocket"; }
    void fields(FieldWalk& visit) override;

private:
    GameState* state_;
};

} // namespace radarline
