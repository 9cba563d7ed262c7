#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

class Button;

// Makes the next-level button say what it will do: unusable-looking while the tally runs (a press then
// only clicks), "NEXT DAY" once it has ended, "FIGHT AGAIN" after a lost battle, when it opens the
// continue prompt.
class NextDayKeyLook : public BehaviourOf<NextDayKeyLook> {
public:
    explicit NextDayKeyLook(GameState& state) : state_(&state) {}

    Button* btnNextLevel = nullptr;

    void start() override { fixedUpdate(); }
    void fixedUpdate() override;
    std::string_view typeName() const override { return "NextDayKeyLook"; }
    void fields(FieldWalk& visit) override { visit("btnNextLevel", btnNextLevel); }

private:
    GameState* state_;
};

} // namespace radarline
