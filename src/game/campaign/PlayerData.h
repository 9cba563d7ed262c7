#pragma once

#include "game/state/GameState.h"

#include <cstdint>
#include <string>

namespace radarline {

// The campaign part of the game state as it is kept in a save file. The fields keep the order and the
// names they have in the stream; a fresh record is all zeros with no name. Each has its row in
// SaveRecordFields.h, which ties it to its game-state field and drives the stream.
struct PlayerData {
    float missiles = 0;
    float points = 0;
    std::int32_t level = 0;
    float money = 0;
    float RadarUpdate = 0;
    float RocketUpdate = 0;
    float LevelMoney = 0;
    float RearmUpdate = 0;
    float TDRate = 0;
    bool GameOver = false;
    std::string PlayerName;
    std::int32_t BrojRestarta = 0;

    bool operator==(const PlayerData&) const = default;
};

// The one mapping between the two (the rows of SaveRecordFields.h), used in both directions so that a
// load restores exactly what a save took.
PlayerData playerDataFromState(const GameState& state);
void copyPlayerDataIntoState(const PlayerData& record, GameState& state);

} // namespace radarline
