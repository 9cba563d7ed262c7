#pragma once

#include "game/campaign/PlayerData.h"
#include "game/state/GameState.h"
#include "game/state/GameStateFields.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace radarline {

// One field of the save record and the game-state field it keeps, of the same type.
template <typename T> struct SavedMember {
    T PlayerData::*record;
    T GameState::*state;
};

// The save record, one row a field in the order of the stream. The writer and the reader (their
// member list, types and values), `save show` and the copy to and from the game state all walk these
// rows; `--set` and the dumps reach the same fields through the game state's table, which holds each
// field's limit. A new save field is a member of PlayerData and of GameState and one row here; it
// changes the stream, so old saves would no longer read.
struct SaveRecordField {
    using Member = std::variant<SavedMember<float>, SavedMember<std::int32_t>, SavedMember<bool>,
                                SavedMember<std::string>>;
    // The member's name in the stream, which is also its key in `save show`.
    std::string_view name;
    Member member;

    GameStateField::Member stateMember() const {
        return std::visit([](auto saved) { return GameStateField::Member{saved.state}; }, member);
    }
    // The limit of the game-state field it keeps.
    GameStateField::Limit limit() const {
        const GameStateField* field = findGameStateFieldOf(stateMember());
        return field != nullptr ? field->limit : GameStateField::Limit::None;
    }
};

inline constexpr std::array kSaveRecordFields{
    SaveRecordField{"missiles", SavedMember<float>{&PlayerData::missiles, &GameState::Ammo}},
    SaveRecordField{"points", SavedMember<float>{&PlayerData::points, &GameState::Points}},
    SaveRecordField{"level", SavedMember<std::int32_t>{&PlayerData::level, &GameState::Level}},
    SaveRecordField{"money", SavedMember<float>{&PlayerData::money, &GameState::Money}},
    SaveRecordField{"RadarUpdate", SavedMember<float>{&PlayerData::RadarUpdate, &GameState::RadarUpdate}},
    SaveRecordField{"RocketUpdate", SavedMember<float>{&PlayerData::RocketUpdate, &GameState::RocketUpdate}},
    SaveRecordField{"LevelMoney", SavedMember<float>{&PlayerData::LevelMoney, &GameState::LevelMoney}},
    SaveRecordField{"RearmUpdate", SavedMember<float>{&PlayerData::RearmUpdate, &GameState::RearmUpdate}},
    SaveRecordField{"TDRate", SavedMember<float>{&PlayerData::TDRate, &GameState::TDRate}},
    SaveRecordField{"GameOver", SavedMember<bool>{&PlayerData::GameOver, &GameState::GameOver}},
    SaveRecordField{"PlayerName", SavedMember<std::string>{&PlayerData::PlayerName, &GameState::PlayerName}},
    SaveRecordField{"BrojRestarta",
                    SavedMember<std::int32_t>{&PlayerData::BrojRestarta, &GameState::BrojRestarta}},
};

} // namespace radarline
