/*
 * Gives GameState's fields names that can be looked up at run time. A table pairs each name with a
 * pointer to its member and, for two of them, a limit; the find functions search it by name or by
 * member, and setGameStateField uses it to turn text into a value of the member's type. A field
 * absent from the table cannot be found or set here.
 */
#include "game/state/GameStateFields.h"
#include "engine/util/FromChars.h"

#include "game/state/LevelRange.h"
#include "game/state/PlayerNameRule.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace radarline {

namespace {

// The name is made from the same token as the member pointer, so the two cannot drift apart.
#define RADARLINE_FIELD(name)                                                                                \
    GameStateField {                                                                                         \
#name, &GameState::name                                                                              \
    }
#define RADARLINE_LIMITED_FIELD(name, limit)                                                                 \
    GameStateField {                                                                                         \
#name, &GameState::name, GameStateField::Limit::limit                                                \
    }

const std::array kFields = {
    RADARLINE_LIMITED_FIELD(Level, LevelRange),
    RADARLINE_FIELD(Hits),
    RADARLINE_FIELD(Miss),
    RADARLINE_FIELD(Ammo),
    RADARLINE_FIELD(Points),
    RADARLINE_FIELD(LevelPoints),
    RADARLINE_FIELD(Rate),
    RADARLINE_FIELD(trajanjePauzeMin),
    RADARLINE_FIELD(trajanjePauzeMax),
    RADARLINE_FIELD(BrzinaMin),
    RADARLINE_FIELD(BrzinaMax),
    RADARLINE_FIELD(VelicinaMin),
    RADARLINE_FIELD(VelicinaMax),
    RADARLINE_FIELD(VremePucanjaMin),
    RADARLINE_FIELD(VremePucanjaMax),
    RADARLINE_FIELD(GameOver),
    RADARLINE_FIELD(Money),
    RADARLINE_FIELD(RadarUpdate),
    RADARLINE_FIELD(RocketUpdate),
    RADARLINE_FIELD(RearmUpdate),
    RADARLINE_FIELD(KoefPoeni),
    RADARLINE_FIELD(LevelMoney),
    RADARLINE_FIELD(TDRate),
    RADARLINE_LIMITED_FIELD(PlayerName, PlayerName),
    RADARLINE_FIELD(Serial),
    RADARLINE_FIELD(BrojRestarta),
    RADARLINE_FIELD(sldMusicVol),
    RADARLINE_FIELD(sldSFVol),
    RADARLINE_FIELD(Missiles0),
    RADARLINE_FIELD(stranaListe),
    RADARLINE_FIELD(StartInstruction),
    RADARLINE_FIELD(pogledanaReklama),
};

#undef RADARLINE_FIELD
#undef RADARLINE_LIMITED_FIELD

// The whole text has to be used up: for an int, "12x" yields 12 but stops at the x and is refused,
// as is "1.5" at the point. Empty text fails too.
template <typename T> bool parseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = fromChars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

} // namespace

// The span looks into a table of static lifetime, so callers may keep it.
std::span<const GameStateField> gameStateFields() {
    return kFields;
}

const GameStateField* findGameStateField(std::string_view name) {
    auto it = std::find_if(kFields.begin(), kFields.end(), [&](const auto& f) { return f.name == name; });
    return it == kFields.end() ? nullptr : &*it;
}

// Two members match only when they have the same type and point to the same field.
const GameStateField* findGameStateFieldOf(const GameStateField::Member& member) {
    auto it = std::find_if(kFields.begin(), kFields.end(), [&](const auto& f) { return f.member == member; });
    return it == kFields.end() ? nullptr : &*it;
}

// Returns nothing on success and a message on refusal. Each branch assigns only after its checks
// pass, so a refused text leaves the state as it was.
std::optional<std::string> setGameStateField(GameState& state, std::string_view name, std::string_view text) {
    const GameStateField* field = findGameStateField(name);
    if (field == nullptr) {
        return "unknown game-state field '" + std::string(name) + "'";
    }
    // Quotes the attempt at the head of each later message, as in 'Ammo=abc': expected a finite
    // number.
    std::string what = "'";
    what += name;
    what += "=";
    what += text;
    what += "'";
    if (auto intMember = std::get_if<int GameState::*>(&field->member)) {
        int value = 0;
        if (!parseNumber(text, value)) {
            return what + ": expected a whole number";
        }
        if (field->limit == GameStateField::Limit::LevelRange && !levelInRange(value)) {
            return what + ": a level is a whole number " + levelRangeText();
        }
        state.*(*intMember) = value;
    } else if (auto floatMember = std::get_if<float GameState::*>(&field->member)) {
        float value = 0;
        // Number parsing accepts "inf" and "nan", hence the separate test for a finite value.
        if (!parseNumber(text, value) || !std::isfinite(value)) {
            return what + ": expected a finite number";
        }
        state.*(*floatMember) = value;
    } else if (auto boolMember = std::get_if<bool GameState::*>(&field->member)) {
        // The spelling is exact: "True" or "yes" is refused.
        if (text == "true" || text == "1") {
            state.*(*boolMember) = true;
        } else if (text == "false" || text == "0") {
            state.*(*boolMember) = false;
        } else {
            return what + ": expected true or false";
        }
    } else {
        // Only text members should get this far; std::get throws for a member of another type.
        const auto textMember = std::get<std::string GameState::*>(field->member);
        // Serial carries no limit, so it takes any text, even empty.
        if (field->limit == GameStateField::Limit::PlayerName) {
            if (auto refusal = playerNameRefusal(text)) {
                return what + ": " + *refusal;
            }
        }
        state.*textMember = std::string(text);
    }
    return std::nullopt;
}

} // namespace radarline
