/*
 * Compares the level's points with those of the previous fixed step and plays the tick on some of
 * the falling steps.
 */
#include "game/campaign/TallyTick.h"

#include "game/campaign/EffectSound.h"

namespace radarline {

void TallyTick::fields(FieldWalk& visit) {
    visit("tick", [this] { return tick ? std::string_view(tick->name) : std::string_view(); });
    visit("stepsPerTick", stepsPerTick);
    visit("lastLevelPoints", lastLevelPoints);
    visit("countingSteps", countingSteps);
}

void TallyTick::start() {
    lastLevelPoints = state_->LevelPoints;
}

void TallyTick::fixedUpdate() {
    const float now = state_->LevelPoints;
    if (now < lastLevelPoints) {
        // With 3, falling steps 0, 3 and 6 sound; zero or less counts as 1, avoiding a modulo by
        // zero.
        if (countingSteps % (stepsPerTick > 0 ? stepsPerTick : 1) == 0) {
            playEffect(gameObject(), tick, state_->sldSFVol);
        }
        ++countingSteps;
    }
    lastLevelPoints = now;
}

} // namespace radarline
