#pragma once

namespace radarline {

// Parses the command line, picks a backend and runs. Returns the process exit status.
int runCommandLine(int argc, char** argv);

} // namespace radarline
