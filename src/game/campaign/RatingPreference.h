#pragma once

#include <string_view>

namespace radarline {

class Engine;

// "hasRated" in the engine's preference store in the data folder: 1 once the player chose to rate the
// game, missing (0) before. It is read from the file each time, so a later run, or a later scene of this
// one, sees what an earlier one wrote.
inline constexpr std::string_view kHasRatedKey = "hasRated";

// The stored value; 0 when the key or the file is missing. A file that cannot be read also reads as 0,
// with a line in the debug log.
int readHasRated(Engine& engine);

// Keeps the other keys of the store. When the file cannot be written, the debug log says why; the prompt
// may then come back in a later run.
void writeHasRated(Engine& engine, int value);

} // namespace radarline
