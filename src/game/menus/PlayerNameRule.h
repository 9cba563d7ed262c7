#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace radarline {

// The name as the name entry keeps it. Spaces go, as players expect of a call sign; so do slashes and
// backslashes, which the save file's name would drop, so that a campaign is always saved under exactly
// the name the player sees.
std::string cleanPlayerName(std::string_view typed);

// Why a campaign cannot be started or continued under `name`, as a message for the menu, or nothing
// when it can. The one name refused is one whose save file would be the last-name file itself, which
// every later save would overwrite. Case is ignored, since some file systems ignore it too.
std::optional<std::string> playerNameRefusal(std::string_view name);

} // namespace radarline
