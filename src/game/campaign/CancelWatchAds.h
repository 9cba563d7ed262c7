#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

// Closes the table's bonus offer; turning it down gives up the level's money bonus, so the money and
// hit rate it would have been reckoned from are cleared.
class CancelWatchAds : public BehaviourOf<CancelWatchAds> {
public:
    explicit CancelWatchAds(GameState& state) : state_(&state) {}

    SceneObject* canvasBonus = nullptr;

    void CancelWatch();
    std::string_view typeName() const override { return "CancelWatchAds"; }
    void fields(FieldWalk& visit) override { visit("canvasBonus", canvasBonus); }

private:
    GameState* state_;
};

} // namespace radarline
