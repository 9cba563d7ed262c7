#include "app/CommandLine.h"
#include "app/DesktopHandOver.h"
#include "platform/local/XdgDataFolder.h"

#include <csignal>

// The game's command line with no desktop library in it: a headless run, a bot, a proof, a save's
// commands start in a few milliseconds. A window or a screenshot is handed to radarline-desktop.
int main(int argc, char** argv) {
    // A file size limit (ulimit -f) would otherwise kill the game in the middle of a write, leaving its
    // temporary file behind. Ignored, the limit is a write that fails (EFBIG) and is reported as every
    // failed write is: the old file stays and the game goes on.
    std::signal(SIGXFSZ, SIG_IGN);
    radarline::DesktopParts desktop;
    desktop.preferredDataFolder = radarline::xdgDataFolder;
    desktop.handOver = [argv](std::ostream& err) { return radarline::handOverToDesktop(argv, err); };
    return radarline::runCommandLine(argc, argv, desktop);
}
