/*
 * Resets the campaign fields of a game state in place, then derives the day's difficulty bounds.
 */
#include "game/campaign/NewCampaignDay.h"

#include "game/campaign/LevelDifficulty.h"

namespace radarline {

void enterNewCampaignAtDay(GameState& state, int level) {
    state.GameOver = false;
    state.LevelPoints = 0;
    state.Rate = 0;
    state.LevelMoney = 0;
    state.TDRate = 0;
    state.Hits = 0;
    state.Miss = 0;
    state.Points = 0;
    state.Ammo = 60;
    state.Money = 25000;
    state.RadarUpdate = 0;
    state.RocketUpdate = 0;
    state.RearmUpdate = 0;
    state.BrojRestarta = 0;
    state.Level = level;
    // Reads state.Level, so it has to follow the assignment above.
    PodesavanjeNivoa(state);
}

} // namespace radarline
