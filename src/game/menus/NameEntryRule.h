#pragma once

#include "game/campaign/PlayerNameRule.h"

#include <string>
#include <string_view>

namespace radarline {

// The name as the name entry keeps it. Spaces go, as players expect of a call sign; so do the
// characters the save file's name would drop, so that a campaign is always saved under exactly the name
// the player sees. Whether the campaign may then start is playerNameRefusal's to say.
std::string cleanPlayerName(std::string_view typed);

} // namespace radarline
