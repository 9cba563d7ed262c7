#pragma once

#include "game/state/GameState.h"

namespace radarline {

// The state a campaign has as it enters day `day`: `Level` is the day and the eight difficulty bounds
// are the level setting's for it. Nothing else changes. A battle opened straight from outside (the
// command line, a test) needs both: a level without its difficulty keeps the fresh game's bounds,
// which no campaign ever plays.
void enterCampaignDay(GameState& state, int day);

// A new campaign as the menu's NEW GAME starts it (60 missiles, 25000 W, no upgrades, no points, no
// restarts, no defeat), but entering day `day` with that day's difficulty. The player's name, the
// points factor and the volumes are left as they are.
void startCampaignAtDay(GameState& state, int day);

} // namespace radarline
