#pragma once

#include <filesystem>
#include <string>

namespace radarline {

// The user's first preferred language as a tag such as "de-AT" or "en"; empty when the system does not
// say. Feed it to NumberLocale::forLanguage.
std::string deviceLanguageTag();

// The folder SDL picks for this game's saved data (created if missing), e.g. ~/.local/share/Radarline/
// Radarline/ on Linux; empty when the system has none to offer.
std::filesystem::path devicePrefPath();

} // namespace radarline
