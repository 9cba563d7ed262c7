#include "app/CommandLine.h"

#include <csignal>

int main(int argc, char** argv) {
    // A file size limit (ulimit -f) would otherwise kill the game in the middle of a write, leaving its
    // temporary file behind. Ignored, the limit is a write that fails (EFBIG) and is reported as every
    // failed write is: the old file stays and the game goes on.
    std::signal(SIGXFSZ, SIG_IGN);
    return radarline::runCommandLine(argc, argv);
}
