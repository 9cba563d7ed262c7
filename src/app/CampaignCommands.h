#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace radarline {

// `radarline save show FILE` and `radarline save write FILE [--set FIELD=VALUE ...]`.
// `args` are the words after "save". Returns the process exit status: 0 ok, 1 when standard output could
// not be written, 2 refused or bad usage.
int runSaveCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// `radarline difficulty LEVEL ...`: the eight difficulty values of each level, as JSON. Exit status as
// for runSaveCommand.
int runDifficultyCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace radarline
