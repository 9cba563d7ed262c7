#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

// Closes the missiles bonus offer, which stops the game while it is up, and lets time run again.
class CancelWatchAdsMissiles : public BehaviourOf<CancelWatchAdsMissiles> {
public:
    explicit CancelWatchAdsMissiles(GameState& state) : state_(&state) {}

    SceneObject* canvasBonus = nullptr;

    void CancelWatchMissiles();
    std::string_view typeName() const override { return "CancelWatchAdsMissiles"; }
    void fields(FieldWalk& visit) override { visit("canvasBonus", canvasBonus); }

private:
    GameState* state_;
};

} // namespace radarline
