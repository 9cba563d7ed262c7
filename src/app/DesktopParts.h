#pragma once

#include "app/RunOptions.h"
#include "engine/render/DrawList.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace radarline {

// Writes a picture as a PNG file; returns what went wrong, if anything.
using ScreenshotWriter = std::function<std::optional<std::string>(const DrawList&, int width, int height,
                                                                  const std::filesystem::path& file)>;

// What the command line needs of the desktop (SDL, its fonts and libpng). The game's program has them
// all. The lean one that runs with no window has none of them, and hands a run that needs one over to
// the game's program instead, so that a headless run loads no windowing, GL or audio library.
struct DesktopParts {
    std::function<int(const RunOptions&, const std::filesystem::path& dataFolder, std::ostream& err)>
        runWindow;
    ScreenshotWriter writeScreenshot;
    // The platform's folder for the game's data, when none is given.
    std::function<std::optional<std::filesystem::path>()> preferredDataFolder;
    // Set where the parts above are missing: runs the same command line in the game's program. Returns
    // only when it cannot, with the exit status.
    std::function<int(std::ostream& err)> handOver;
};

} // namespace radarline
