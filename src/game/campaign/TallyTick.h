#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

#include <memory>

namespace radarline {

// Makes the table's tally heard: a soft tick every few fixed steps while the level's points go down,
// at the effects volume. It only listens to the game state, so it needs no hold on the table itself.
class TallyTick : public BehaviourOf<TallyTick> {
public:
    explicit TallyTick(GameState& state) : state_(&state) {}

    std::shared_ptr<const AudioClip> tick;
    // Fixed steps from one tick to the next: every step would be a buzz at 50 steps a second.
    int stepsPerTick = 3;

    void start() override;
    void fixedUpdate() override;
    std::string_view typeName() const override { return "TallyTick"; }
    void fields(FieldWalk& visit) override;

private:
    GameState* state_;
    float lastLevelPoints = 0;
    int countingSteps = 0;
};

} // namespace radarline
