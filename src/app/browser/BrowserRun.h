#pragma once

namespace radarline {

// The browser's main: reads the options the page passed (the same as the command line's, from the
// address's ?arg= parameters), starts the game and hands its frames to the browser. Returns at once;
// the game then lives as long as the page.
int runBrowser(int argc, char** argv);

} // namespace radarline
