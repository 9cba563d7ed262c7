#pragma once

#include "app/DesktopParts.h"
#include "app/RunOptions.h"

#include <filesystem>
#include <ostream>

namespace radarline {

// Runs the game with no window for the asked number of fixed steps, one fixed step of time per frame,
// and writes the dumps and screenshots asked for, the screenshots with `writeScreenshot`. Returns the
// exit status.
int runHeadless(const RunOptions& options, const std::filesystem::path& dataFolder, std::ostream& out,
                std::ostream& err, const ScreenshotWriter& writeScreenshot);

} // namespace radarline
