#pragma once

#include "engine/render/DrawList.h"

#include <filesystem>
#include <optional>
#include <string>

namespace radarline {

// Draws `list` as a `width` x `height` picture with the software renderer and writes it as an RGB PNG
// (a screen is opaque). Needs no display. Returns nothing on success, or what went wrong.
std::optional<std::string> writeSoftwareScreenshot(const DrawList& list, int width, int height,
                                                   const std::filesystem::path& file);

} // namespace radarline
