#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace radarline {

// The user's first preferred language as a tag such as "de-AT" or "en"; empty when the system does not
// say. Feed it to NumberLocale::forLanguage.
std::string sdlLanguageTag();

// The folder SDL picks for this game's saved data (created if missing), e.g. ~/.local/share/Radarline/
// Radarline/ on Linux; nothing when the system has none to offer.
std::optional<std::filesystem::path> sdlPrefPath();

} // namespace radarline
