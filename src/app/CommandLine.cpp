#include "app/CommandLine.h"

namespace radarline {
int runCommandLine(int, char**) { return 0; }
} // namespace radarline
