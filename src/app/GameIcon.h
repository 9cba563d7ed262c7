#pragma once

#include "engine/render/Picture.h"

#include <optional>
#include <string>

namespace radarline {

// The game's icon drawn by the software renderer as a square RGBA picture of `size` pixels, with a
// transparent background; nothing when it cannot be drawn, the reason in `error`.
std::optional<Picture> renderGameIcon(int size, std::string& error);

} // namespace radarline
