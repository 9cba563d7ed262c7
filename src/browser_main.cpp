/*
 * Hands the program's arguments to runBrowser and returns its exit code.
 */
#include "app/browser/BrowserRun.h"

int main(int argc, char** argv) {
    return radarline::runBrowser(argc, argv);
}
