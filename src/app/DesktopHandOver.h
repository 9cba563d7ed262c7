#pragma once

#include <ostream>

namespace radarline {

// The game's program with the desktop's libraries, installed beside the lean one.
inline constexpr const char* kDesktopProgram = "radarline-desktop";

// Replaces this process with kDesktopProgram from this program's own folder, given the same arguments
// (`argv` as main had it). Returns only when that cannot be done: says why on `err` and gives status 2.
int handOverToDesktop(char** argv, std::ostream& err);

} // namespace radarline
