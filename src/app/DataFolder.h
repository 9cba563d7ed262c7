#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace radarline {

// The folder that holds the saves and preferences: the one given on the command line, made if missing,
// or the platform's own folder for the app's data, which `preferred` finds.
std::variant<std::filesystem::path, std::string>
resolveDataFolder(const std::optional<std::filesystem::path>& given,
                  const std::function<std::optional<std::filesystem::path>()>& preferred);

} // namespace radarline
