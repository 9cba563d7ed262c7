#pragma once

#include "app/DesktopParts.h"

namespace radarline {

// Parses the command line, picks a backend and runs. Returns the process exit status.
int runCommandLine(int argc, char** argv, const DesktopParts& desktop);

} // namespace radarline
