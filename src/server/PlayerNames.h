#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace radarline::server {

// The names a player can sign in with: the game's own rules for a player's name, and what the menu's
// name entry leaves in a name (no spaces), plus what a board shown to every player needs: not empty,
// UTF-8, no control characters.
std::optional<std::string> onlineNameRefusal(std::string_view name);

// The form two names are compared in: names that differ only in letter case are one player's. ASCII,
// Latin-1, Latin Extended-A, Greek and Cyrillic capitals fold to their small letters; `name` is UTF-8.
std::string nameKey(std::string_view name);

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool isUtf8(std::string_view text);

} // namespace radarline::server
