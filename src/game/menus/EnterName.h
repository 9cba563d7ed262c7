#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

class InputField;

// Keeps the name in the name field free of spaces (and of what a file name would drop), in the field
// and in the game state alike.
class EnterName : public BehaviourOf<EnterName> {
public:
    explicit EnterName(GameState& state) : state_(&state) {}

    InputField* txtPlayerName = nullptr;

    void start() override;
    // Bound to each change of the field's text.
    void UnosNovogImena();

    std::string_view typeName() const override { return "EnterName"; }
    void fields(FieldWalk& visit) override { visit("txtPlayerName", txtPlayerName); }

private:
    GameState* state_;
};

} // namespace radarline
