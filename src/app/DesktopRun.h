#pragma once

#include "app/RunOptions.h"

#include <filesystem>
#include <ostream>

namespace radarline {

// Opens the game's window and plays until it is closed. Returns the exit status.
int runDesktop(const RunOptions& options, const std::filesystem::path& dataFolder, std::ostream& err);

} // namespace radarline
