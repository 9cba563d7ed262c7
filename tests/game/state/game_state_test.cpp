/*
 * Pins the starting values of a fresh GameState and the rules for reaching its fields by name and
 * text. The field table supplies the names, findGameStateField looks one up, and setGameStateField
 * parses text into a state and returns an optional error. An empty optional means success, so
 * EXPECT_FALSE around a set call expects it to work.
 */
#include "game/state/GameState.h"
#include "game/state/GameStateFields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace radarline {
namespace {

TEST(GameStateTest, ARunStartsWithTheCampaignAtDayOneAndBothVolumesSilent) {
    const GameState s;
    EXPECT_EQ(s.Level, 1);
    EXPECT_EQ(s.Ammo, 60);
    EXPECT_EQ(s.KoefPoeni, 400);
    EXPECT_EQ(s.trajanjePauzeMin, 400);
    EXPECT_EQ(s.trajanjePauzeMax, 400);
    EXPECT_EQ(s.BrzinaMin, 0.5f);
    EXPECT_EQ(s.VelicinaMax, 3);
    EXPECT_EQ(s.VremePucanjaMin, 10);
    EXPECT_EQ(s.VremePucanjaMax, 15);
    EXPECT_EQ(s.PlayerName, "Player");
    EXPECT_EQ(s.Serial, "");
    // Until the main menu first starts, every sound plays silent.
    EXPECT_EQ(s.sldMusicVol, 0);
    EXPECT_EQ(s.sldSFVol, 0);
}

TEST(GameStateFieldsTest, EveryFieldIsReachableByItsOwnNameOnce) {
    std::set<std::string> names;
    for (const GameStateField& field : gameStateFields()) {
        EXPECT_TRUE(names.insert(std::string(field.name)).second) << field.name << " listed twice";
        // Compares addresses, not contents: the lookup must return the table's own entry, so the
        // table has to stay in one place between calls.
        EXPECT_EQ(findGameStateField(field.name), &field);
    }
    for (const char* saved : {"Ammo", "Points", "Level", "Money", "RadarUpdate", "RocketUpdate", "LevelMoney",
                              "RearmUpdate", "TDRate", "GameOver", "PlayerName", "BrojRestarta"}) {
        EXPECT_TRUE(names.count(saved)) << saved;
    }
    EXPECT_EQ(findGameStateField("level"), nullptr) << "names are case-sensitive";
}

TEST(GameStateFieldsTest, SetParsesByTheFieldsTypeAndRefusesWithoutChangingAnything) {
    GameState s;
    EXPECT_FALSE(setGameStateField(s, "Level", "-3"));
    EXPECT_EQ(s.Level, -3);
    EXPECT_FALSE(setGameStateField(s, "Money", "25000.5"));
    EXPECT_EQ(s.Money, 25000.5f);
    EXPECT_FALSE(setGameStateField(s, "GameOver", "true"));
    EXPECT_TRUE(s.GameOver);
    EXPECT_FALSE(setGameStateField(s, "PlayerName", "Ana Marija 2"));
    EXPECT_EQ(s.PlayerName, "Ana Marija 2");

    // Taken after the accepted sets, so the comparison at the end also shows that no refusal put a
    // field back to its default.
    const GameState before = s;
    // Text that parses only in part (1.5 for a whole number), overflows an int or gives a float
    // that is not finite is refused, as are names with a slash or backslash and an unknown field.
    const std::pair<std::string, std::string> refused[] = {
        {"Level", "1.5"},      {"Level", ""},          {"Level", "99999999999"},   {"Money", "lots"},
        {"Money", "inf"},      {"Money", "nan"},       {"GameOver", "yes"},        {"Nothing", "1"},
        {"PlayerName", "a/b"}, {"PlayerName", "a\\b"}, {"PlayerName", "LastName"},
    };
    for (const auto& [name, text] : refused) {
        EXPECT_TRUE(setGameStateField(s, name, text)) << name << "=" << text;
    }
    EXPECT_EQ(s, before);
}

// Past these a level only makes the level arithmetic overflow (400 - Level at -2147483648).
TEST(GameStateFieldsTest, LevelsAreTakenOnlyInsideTheCampaignsRange) {
    GameState s;
    // The order matters: 0 comes last, and the refusals below expect Level to be still 0.
    for (const char* level : {"-1000000", "1000000", "0"}) {
        EXPECT_EQ(setGameStateField(s, "Level", level), std::nullopt) << level;
        EXPECT_EQ(std::to_string(s.Level), level);
    }
    // One past each end, then the limits of a 32-bit int, which fit the type but not the range.
    for (const char* level : {"-1000001", "1000001", "-2147483648", "2147483647"}) {
        const auto error = setGameStateField(s, "Level", level);
        ASSERT_TRUE(error.has_value()) << level;
        EXPECT_EQ(*error,
                  "'Level=" + std::string(level) + "': a level is a whole number from -1000000 to 1000000");
        EXPECT_EQ(s.Level, 0);
    }
}

} // namespace
} // namespace radarline
