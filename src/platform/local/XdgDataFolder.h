#pragma once

#include <filesystem>
#include <optional>

namespace radarline {

// The folder for this game's saved data that SDL would pick on Linux, found without SDL, so that a run
// with no window keeps its saves where a window keeps them: $XDG_DATA_HOME/Radarline/Radarline/, or
// ~/.local/share/Radarline/Radarline/, each folder made (for this user alone) if missing. Nothing when
// neither variable is set or a folder cannot be made.
std::optional<std::filesystem::path> xdgDataFolder();

} // namespace radarline
