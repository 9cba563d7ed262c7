#include "app/CommandLine.h"
#include "app/DesktopRun.h"
#include "platform/screenshot/SoftwareScreenshot.h"
#include "platform/sdl/SdlSystem.h"

#include <csignal>

// The game's program with everything: the window, its sound, and the screenshots' software renderer.
int main(int argc, char** argv) {
    // As in the lean program: a file size limit is a failed write, not a killed game.
    std::signal(SIGXFSZ, SIG_IGN);
    radarline::DesktopParts desktop;
    desktop.runWindow = radarline::runDesktop;
    desktop.writeScreenshot = radarline::writeSoftwareScreenshot;
    desktop.preferredDataFolder = radarline::sdlPrefPath;
    return radarline::runCommandLine(argc, argv, desktop);
}
