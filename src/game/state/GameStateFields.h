#pragma once

#include "game/state/GameState.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace radarline {

// A name-to-member table over GameState, so the command line can set fields by name and the dumps
// can write every field under its own name without listing them twice.
struct GameStateField {
    using Member =
        std::variant<int GameState::*, float GameState::*, bool GameState::*, std::string GameState::*>;
    std::string_view name;
    Member member;
};

// Every field, in declared order.
std::span<const GameStateField> gameStateFields();

const GameStateField* findGameStateField(std::string_view name);

// Parses `text` as the field's type and stores it. Returns an error message, or nothing on success;
// the state is untouched on error. Level must be in the campaign's range (LevelRange.h) and PlayerName
// must be a name the player-name rule takes (PlayerNameRule.h).
std::optional<std::string> setGameStateField(GameState& state, std::string_view name, std::string_view text);

} // namespace radarline
