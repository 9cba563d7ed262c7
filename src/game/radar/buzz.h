#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

// Keeps its object's sound at the effects volume, so a sound that plays on by itself follows the slider.
class buzz : public BehaviourOf<buzz> {
public:
    explicit buzz(GameState& state) : state_(&state) {}

    void start() override { follow(); }
    void update() override { follow(); }
    std::string_view typeName() const override { return "buzz"; }

private:
    void follow();

    GameState* state_;
};

} // namespace radarline
