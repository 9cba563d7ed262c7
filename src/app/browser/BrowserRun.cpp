#include "app/browser/BrowserRun.h"

#include "app/DataFolder.h"
#include "app/browser/BrowserGame.h"
#include "platform/sdl/SdlSystem.h"

#include <emscripten.h>

#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace radarline {

namespace {

void browserFrame(void* game) {
    static_cast<BrowserGame*>(game)->frame();
}

// Runs, dumps, scripts and screenshots are the command line's; a page plays.
std::optional<std::string> refusedInPage(const RunOptions& options) {
    if (options.headless || options.steps || options.input || options.record || options.dump ||
        !options.screenshots.empty() || options.help) {
        return std::string("a page takes only --scene, --seed, --level, --set and --data-dir");
    }
    return std::nullopt;
}

} // namespace

int runBrowser(int argc, char** argv) {
    auto parsed = parseRunOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "radarline: " << *error << "\n";
        return 2;
    }
    const RunOptions& options = std::get<RunOptions>(parsed);
    if (auto error = refusedInPage(options)) {
        std::cerr << "radarline: " << *error << "\n";
        return 2;
    }
    auto folder = resolveDataFolder(options.dataDir, sdlPrefPath);
    if (auto* error = std::get_if<std::string>(&folder)) {
        std::cerr << "radarline: " << *error << "\n";
        return 2;
    }
    std::random_device device;
    const std::uint64_t seed = options.seed.value_or((static_cast<std::uint64_t>(device()) << 32) ^ device());

    // Made once and never freed: the browser keeps calling into it after this function has returned.
    auto* game = new BrowserGame(std::get<std::filesystem::path>(folder), seed);
    if (auto error = game->start(options)) {
        std::cerr << "radarline: " << *error << "\n";
        delete game;
        return 2;
    }
    EM_ASM({ Module.radarlineGame = $0; }, game);
    // 0 frames per second: the browser's own pace (requestAnimationFrame). Not simulating an endless
    // loop lets main return, so nothing above is unwound while the game still runs.
    emscripten_set_main_loop_arg(browserFrame, game, 0, 0);
    return 0;
}

} // namespace radarline
