#pragma once

#include "game/daily/DailyChallenge.h"

namespace radarline {

struct GameContext;

// Into the daily challenge: the campaign's state is put aside (the challenge plays from its own start
// and must leave the campaign as it was), and the battle scene will play the challenge.
void enterDailyChallenge(GameContext& game, const DailyChallenge& challenge);
// Out of it, back to the campaign as it was put aside. Nothing when not in a challenge.
void leaveDailyChallenge(GameContext& game);

} // namespace radarline
