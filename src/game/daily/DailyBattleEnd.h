#pragma once

#include "engine/scene/Behaviour.h"
#include "game/daily/DailyChallengeRun.h"
#include "game/state/GameState.h"

namespace radarline {

// In a battle of the daily challenge: when the day is over (the timer ran out or the radar fell, and
// the battle asks for the table), takes the day's points as the challenge's result and goes to the
// result screen instead. A challenge has no campaign to tally into or to save.
class DailyBattleEnd : public BehaviourOf<DailyBattleEnd> {
public:
    DailyBattleEnd(GameState& state, DailyChallengeRun& run) : state_(&state), run_(&run) {}

    void update() override;

    std::string_view typeName() const override { return "DailyBattleEnd"; }
    void fields(FieldWalk& visit) override;

private:
    GameState* state_;
    DailyChallengeRun* run_;
};

} // namespace radarline
