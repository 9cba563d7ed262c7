#pragma once

#include "game/daily/DailyChallenge.h"

#include <filesystem>
#include <string>
#include <variant>

namespace radarline {

// The challenge a JSON file describes (as GET /v1/daily answers), or the message that refuses it.
std::variant<DailyChallenge, std::string> loadDailyChallenge(const std::filesystem::path& file);

} // namespace radarline
