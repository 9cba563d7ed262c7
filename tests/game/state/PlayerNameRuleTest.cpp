/*
 * Holds the check on player names to the naming of save files, since both must agree on which
 * names can stand as a file name. The filter drops slashes and backslashes from typed text, while
 * the rule answers with nullopt for a name it takes or with the message to show for one it
 * refuses.
 */
#include "game/state/PlayerNameRule.h"
#include "game/campaign/SaveFiles.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

TEST(PlayerNameRule, TheNameEntryDropsWhatTheFileNameWouldLeaveOut) {
    EXPECT_EQ(withoutFileNameCharacters("a/b\\c d"), "abc d");
    EXPECT_EQ(withoutFileNameCharacters("//\\\\"), "");
    // C4 91 is the UTF-8 form of a letter outside ASCII. The literal is split before the e, which
    // the hex escape would otherwise take as one more digit.
    EXPECT_EQ(withoutFileNameCharacters("\xC4\x90or\xC4\x91"
                                        "e"),
              "\xC4\x90or\xC4\x91"
              "e");
}

// Every name the rule takes is its own file name, so no two players ever share a save file.
TEST(PlayerNameRule, TakesNamesThatAreTheirOwnFileName) {
    const std::string names[] = {"Player",
                                 "",
                                 "Ana Marija",
                                 "..",
                                 "Last Name",
                                 "LastName2",
                                 "MyLastName",
                                 "\xC4\x90or\xC4\x91"
                                 "e",
                                 std::string(251, 'n')};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(playerNameRefusal(name), std::nullopt);
        EXPECT_EQ(saveFileNameForm(name), name);
        EXPECT_NE(playerSaveFilePath("data", name), lastNameFilePath("data"));
    }
}

TEST(PlayerNameRule, RefusesNamesThatWouldShareOrBreakASaveFile) {
    struct Case {
        std::string name;
        std::string message;
    };
    // The name with a NUL needs its explicit length of 5, or the string would end at "Ana". The
    // reserved name is refused in any mix of case, and 252 bytes is one past the limit.
    const Case cases[] = {
        {"a/b", "A player name cannot hold a slash (/) or a backslash (\\)."},
        {"a\\b", "A player name cannot hold a slash (/) or a backslash (\\)."},
        {"Last/Name", "A player name cannot hold a slash (/) or a backslash (\\)."},
        {std::string("Ana\0x", 5), "A player name cannot hold a NUL character."},
        {"LastName", "The name \"LastName\" is the game's own; choose another."},
        {"lastNAME", "The name \"lastNAME\" is the game's own; choose another."},
        {std::string(252, 'n'), "A player name can be at most 251 bytes long."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(playerNameRefusal(c.name), c.message);
    }
}

} // namespace
} // namespace radarline
