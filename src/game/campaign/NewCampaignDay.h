#pragma once

#include "game/state/GameState.h"

namespace radarline {

// The state a new campaign has as it enters day `level`: a new game's missiles (60), power (25,000 W)
// and upgrades (none), no points and no counts yet, no defeat on record, and that day's difficulty.
// The player's name, the volumes and the menu's flags are left as they are.
void enterNewCampaignAtDay(GameState& state, int level);

} // namespace radarline
