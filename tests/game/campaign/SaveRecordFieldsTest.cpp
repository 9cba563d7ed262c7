#include "game/campaign/SaveRecordFields.h"
#include "game/campaign/PlayerDataReader.h"
#include "game/campaign/PlayerDataWriter.h"
#include "game/state/GameStateFields.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace radarline {
namespace {

// A value of the field's type, different for each field and from a fresh state, as --set would take it.
std::string textFor(const GameStateField::Member& member, std::size_t i) {
    return std::visit(
        [&]<typename T>(T GameState::*) -> std::string {
            if constexpr (std::is_same_v<T, float>) {
                return std::to_string(i) + ".25";
            } else if constexpr (std::is_same_v<T, int>) {
                return std::to_string(i + 2);
            } else if constexpr (std::is_same_v<T, bool>) {
                return "true";
            } else {
                return "Name" + std::to_string(i);
            }
        },
        member);
}

// Every row of the record keeps a game-state field that --set and the dumps reach by name, and a value
// set there comes back from the stream into that field and no other.
TEST(SaveRecordFields, EachSavedFieldGoesFromSetThroughTheStreamBackToItsOwnField) {
    for (std::size_t i = 0; i < kSaveRecordFields.size(); ++i) {
        const SaveRecordField& row = kSaveRecordFields[i];
        const GameStateField* field = findGameStateFieldOf(row.stateMember());
        ASSERT_NE(field, nullptr) << row.name << " keeps a game-state field the table does not list";

        GameState set;
        const std::string text = textFor(field->member, i);
        ASSERT_EQ(setGameStateField(set, field->name, text), std::nullopt) << field->name << "=" << text;
        std::vector<std::uint8_t> stream;
        ASSERT_EQ(encodePlayerData(playerDataFromState(set), stream), std::nullopt) << row.name;
        PlayerData read;
        ASSERT_EQ(decodePlayerData(stream, read), std::nullopt) << row.name;

        // Loaded over a fresh state, the read record leaves it as `set` is: the set field is kept, and
        // every other saved field reads back as a fresh state has it.
        GameState loaded;
        copyPlayerDataIntoState(read, loaded);
        EXPECT_EQ(loaded, set) << row.name << " did not come back into " << field->name << " alone";
    }
}

} // namespace
} // namespace radarline
