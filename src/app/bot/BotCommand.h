#pragma once

#include <ostream>
#include <string_view>
#include <vector>

namespace radarline {

// `radarline bot ...`: plays the game headless for a number of days and checks it all the way.
// Returns the exit status: 0 clean, 1 a fault found, 2 bad usage.
int runBotCommand(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

} // namespace radarline
