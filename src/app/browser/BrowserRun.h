#pragma once

namespace radarline {

// The browser's main: reads the options the page passed (the data folder; on a developer site also
// the command line's own from the address's ?arg= parameters), starts the game and hands its frames to
// the browser. Returns at once; the game then lives as long as the page.
int runBrowser(int argc, char** argv);

} // namespace radarline
