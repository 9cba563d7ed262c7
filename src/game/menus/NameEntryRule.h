#pragma once

#include "game/state/PlayerNameRule.h"

#include <string>
#include <string_view>

namespace radarline {

// Characters the menu's name field holds: long enough for any call sign, short enough to show whole in
// the field and on the table.
inline constexpr int kNameFieldCharacterLimit = 20;

// The name as the name entry keeps it. Spaces go, as players expect of a call sign; so do the
// characters the save file's name would drop, so that a campaign is always saved under exactly the name
// the player sees. Whether the campaign may then start is playerNameRefusal's to say.
std::string cleanPlayerName(std::string_view typed);

// True when typing `typed` into the name field leaves exactly it as the player's name: nothing the field
// drops (control characters, bytes that are not UTF-8, spaces, slashes) and no more than the field holds.
bool nameEntryKeepsAsTyped(std::string_view typed);

} // namespace radarline
