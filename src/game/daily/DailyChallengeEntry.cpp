#include "game/daily/DailyChallengeEntry.h"

#include "game/GameContext.h"

namespace radarline {

void enterDailyChallenge(GameContext& game, const DailyChallenge& challenge) {
    DailyChallengeRun& run = game.daily;
    if (!run.challenge) {
        run.campaign = game.state;
    }
    run.challenge = challenge;
    run.result.reset();
    run.recording.clear();
}

void leaveDailyChallenge(GameContext& game) {
    DailyChallengeRun& run = game.daily;
    if (!run.challenge) {
        return;
    }
    if (run.campaign) {
        // The volumes belong to the player, not to the campaign; the menu resets them anyway.
        game.state = *run.campaign;
    }
    run.challenge.reset();
    run.result.reset();
    run.recording.clear();
    run.campaign.reset();
}

} // namespace radarline
