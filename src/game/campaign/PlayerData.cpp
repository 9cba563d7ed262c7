/*
 * Copies the campaign fields one by one between GameState and PlayerData, with Ammo kept as
 * missiles. Both functions must list the same fields: one left out of either would not survive a
 * save and a load.
 */
#include "game/campaign/PlayerData.h"

namespace radarline {

PlayerData playerDataFromState(const GameState& state) {
    PlayerData record;
    record.missiles = state.Ammo;
    record.points = state.Points;
    record.level = state.Level;
    record.money = state.Money;
    record.RadarUpdate = state.RadarUpdate;
    record.RocketUpdate = state.RocketUpdate;
    record.LevelMoney = state.LevelMoney;
    record.RearmUpdate = state.RearmUpdate;
    record.TDRate = state.TDRate;
    record.GameOver = state.GameOver;
    record.PlayerName = state.PlayerName;
    record.BrojRestarta = state.BrojRestarta;
    return record;
}

// Values go in as they are, with no range check here; the stream decoder has already refused a
// level out of range. State fields outside the record keep their values.
void copyPlayerDataIntoState(const PlayerData& record, GameState& state) {
    state.Ammo = record.missiles;
    state.Points = record.points;
    state.Level = record.level;
    state.Money = record.money;
    state.RadarUpdate = record.RadarUpdate;
    state.RocketUpdate = record.RocketUpdate;
    state.LevelMoney = record.LevelMoney;
    state.RearmUpdate = record.RearmUpdate;
    state.TDRate = record.TDRate;
    state.GameOver = record.GameOver;
    state.PlayerName = record.PlayerName;
    state.BrojRestarta = record.BrojRestarta;
}

} // namespace radarline
