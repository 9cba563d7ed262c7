#pragma once

#include "app/OutputFile.h"
#include "app/RunOptions.h"
#include "engine/script/InputScript.h"

#include <optional>
#include <ostream>
#include <string>

namespace radarline {

// What a run reads and writes besides the game: its input script and where its dumps go.
struct RunInputs {
    std::optional<InputScript> script;
    OutputFile dump;
};

// Loads the script and opens the dump that the options name. Returns the message that refuses them.
std::optional<std::string> openRunInputs(const RunOptions& options, std::ostream& standardOutput,
                                         RunInputs& out);

} // namespace radarline
