#pragma once

#include "game/state/GameState.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace radarline {

// A name-to-member table over GameState, so the command line can set fields by name and the dumps
// can write every field under its own name without listing them twice. The save record's fields
// (SaveRecordFields.h) name theirs by member and take their limits from here.
struct GameStateField {
    using Member =
        std::variant<int GameState::*, float GameState::*, bool GameState::*, std::string GameState::*>;
    // What a value must be beyond its type; a float must always be finite.
    enum class Limit {
        None,
        // A level of the campaign's range (LevelRange.h), held by --set, the save writer and reader.
        LevelRange,
        // A name the player-name rule takes (PlayerNameRule.h), held by --set.
        PlayerName,
    };
    std::string_view name;
    Member member;
    Limit limit = Limit::None;
};

// Every field, in declared order.
std::span<const GameStateField> gameStateFields();

const GameStateField* findGameStateField(std::string_view name);

// The row of a member, or nothing for a member left out of the table.
const GameStateField* findGameStateFieldOf(const GameStateField::Member& member);

// Parses `text` as the field's type and stores it. Returns an error message, or nothing on success;
// the state is untouched on error, and a value outside the field's limit is refused.
std::optional<std::string> setGameStateField(GameState& state, std::string_view name, std::string_view text);

} // namespace radarline
