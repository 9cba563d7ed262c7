#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace radarline {

// `radarline prove RECORDING --daily FILE.json`: proves a recorded challenge run as a server would and
// prints the outcome as one line of JSON. Returns the exit status: 0 accepted, 3 refused, 2 bad usage
// or a file that cannot be read, 1 when standard output could not be written.
int runProveCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace radarline
