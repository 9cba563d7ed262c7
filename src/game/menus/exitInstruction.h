#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

// The instructions scene's two ways on: leave (into the battle of a new game, or back to the menu that
// opened them) or watch them again.
class exitInstruction : public BehaviourOf<exitInstruction> {
public:
    explicit exitInstruction(GameState& state) : state_(&state) {}

    void update() override;
    void QuitInstruction();
    void PonoviInstruction();

    std::string_view typeName() const override { return "exitInstruction"; }

private:
    GameState* state_;
};

} // namespace radarline
