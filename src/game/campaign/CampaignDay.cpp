/*
 * Puts a game state on a given campaign day, either keeping the campaign's progress or resetting
 * it to a new campaign's values.
 */
#include "game/campaign/CampaignDay.h"

#include "game/campaign/LevelDifficulty.h"

namespace radarline {

void enterCampaignDay(GameState& state, int day) {
    state.Level = day;
    // Runs after Level is set, because the difficulty is worked out from the state.
    PodesavanjeNivoa(state);
}

void startCampaignAtDay(GameState& state, int day) {
    enterCampaignDay(state, day);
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
}

} // namespace radarline
