#include "game/menus/NameEntryRule.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

std::string zz(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "\xC5\xBE";
    }
    return text;
}

// The rule says "kept as typed" exactly when typing the name into a field like the menu's leaves the
// same name: the bot and any other caller that types a name can trust it.
TEST(NameEntryRule, KeepsAsTypedWhatTheNameFieldKeepsAsTyped) {
    const std::pair<std::string, bool> cases[] = {
        {"Ana", true},
        {std::string(20, 'n'), true},
        {std::string(21, 'n'), false},
        {zz(20), true}, // 40 bytes, but 20 characters
        {zz(21), false},
        {"Ana Marija", false},
        {"a/b", false},
        {"tab\there", false},
        {"bell\a", false},
        {"esc\x1b[2J", false},
        {"c1\xC2\x9B", false}, // U+009B, a control character
        {"bad\xff", false},
        {"cut\xC5", false},
    };
    for (const auto& [name, expected] : cases) {
        InputField field;
        field.characterLimit = kNameFieldCharacterLimit;
        field.type(name);
        EXPECT_EQ(cleanPlayerName(field.text()) == name, expected) << name;
        EXPECT_EQ(nameEntryKeepsAsTyped(name), expected) << name;
    }
}

} // namespace
} // namespace radarline
