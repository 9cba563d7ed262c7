#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

class TextLabel;

// The continue prompt's pay button: with enough money it pays the price, clears the defeat, saves and
// fights the level again; with too little it says so and changes nothing.
class UsePowertoPlay : public BehaviourOf<UsePowertoPlay> {
public:
    explicit UsePowertoPlay(GameState& state) : state_(&state) {}

    SceneObject* canvasPower = nullptr;
    SceneObject* canvasLoading = nullptr;
    TextLabel* txtPower = nullptr;

    void UsePower();
    std::string_view typeName() const override { return "UsePowertoPlay"; }
    void fields(FieldWalk& visit) override;

private:
    GameState* state_;
};

inline constexpr const char* kNotEnoughPower = "You don't have enough power";

} // namespace radarline
