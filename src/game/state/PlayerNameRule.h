#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace radarline {

// A player's name names their save file, and the file-name form drops every slash and backslash. Two
// names that differ only in those ("ab", "a/b") would share one file and overwrite each other's
// campaign, so a name never holds them: every way of setting a name takes them out or refuses it.

// The characters the file-name form of a name leaves out.
inline constexpr std::string_view kCharactersLeftOutOfFileNames = "/\\";

// What the name entry keeps of a typed name: the text without the characters the file-name form would
// leave out, as it also drops spaces.
std::string withoutFileNameCharacters(std::string_view typed);

// Why `name` cannot be a player's name, as a sentence the menu can show; nothing when it can be. Refused:
// a slash or a backslash; a NUL; a name whose save file would be the last-name file ("LastName", in any
// letter case, since some file systems fold case); a name too long for its save file's name.
std::optional<std::string> playerNameRefusal(std::string_view name);

} // namespace radarline
