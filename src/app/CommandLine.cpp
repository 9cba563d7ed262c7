/*
 * Turns the program's arguments into one run and its exit status. The first word may name a
 * command, which gets the remaining words; otherwise the arguments are parsed as run options for a
 * headless or a window run. Runs that need desktop parts this program lacks are handed over before
 * the data folder is resolved, so nothing is created on disk for them here. Messages pass through
 * one filtering stream laid over standard error.
 */
#include "app/CommandLine.h"

#include "app/CampaignCommands.h"
#include "app/DataFolder.h"
#include "app/HeadlessRun.h"
#include "app/PrintableLines.h"
#include "app/ProveCommand.h"
#include "app/RunOptions.h"
#include "app/bot/BotCommand.h"
#include "proof/RunProof.h"

#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace radarline {

namespace {

int run(const std::vector<std::string>& args, const DesktopParts& desktop, std::ostream& err) {
    if (!args.empty() && args[0] == "bot") {
        // The views point into the strings of args, which must outlive the call.
        return runBotCommand(std::vector<std::string_view>(args.begin() + 1, args.end()), std::cout, err);
    }
    if (!args.empty() && args[0] == "prove") {
        return runProveCommand(std::vector<std::string_view>(args.begin() + 1, args.end()), std::cout, err);
    }
    if (!args.empty() && (args[0] == "save" || args[0] == "difficulty")) {
        std::vector<std::string_view> rest(args.begin() + 1, args.end());
        return args[0] == "save" ? runSaveCommand(rest, std::cout, err)
                                 : runDifficultyCommand(rest, std::cout, err);
    }

    auto parsed = parseRunOptions(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        err << "radarline: " << *error << "\n" << kUsage;
        return 2;
    }
    const RunOptions& options = std::get<RunOptions>(parsed);
    // Version is tested before help, so it wins when both are given.
    if (options.version) {
        std::cout << gameVersion() << "\n" << std::flush;
        return std::cout ? 0 : 1;
    }
    if (options.help) {
        std::cout << kUsage << std::flush;
        return std::cout ? 0 : 1;
    }
    // A window, or a picture of one, needs the desktop's libraries: a program without them hands over.
    const bool needsDesktop = !options.headless || !options.screenshots.empty();
    // A headless run with screenshots also comes this way, since either missing part is enough to
    // hand over.
    if (needsDesktop && (!desktop.runWindow || !desktop.writeScreenshot)) {
        return desktop.handOver(err);
    }
    auto folder = resolveDataFolder(options.dataDir, desktop.preferredDataFolder);
    if (auto* error = std::get_if<std::string>(&folder)) {
        err << "radarline: " << *error << "\n";
        return 2;
    }
    const auto& dataFolder = std::get<std::filesystem::path>(folder);
    return options.headless ? runHeadless(options, dataFolder, std::cout, err, desktop.writeScreenshot)
                            : desktop.runWindow(options, dataFolder, err);
}

} // namespace

int runCommandLine(int argc, char** argv, const DesktopParts& desktop) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // err writes through this buffer to std::cerr's own, so lines must be declared first and
    // outlive it.
    PrintableLines lines(*std::cerr.rdbuf());
    std::ostream err(&lines);
    // This value stands when memory runs out, because run() then never assigns a status.
    int status = 2;
    try {
        status = run(args, desktop, err);
    } catch (const std::bad_alloc&) {
        // Under a memory limit: said, and the files being replaced are left as they were (their
        // temporaries go as the stack unwinds), rather than an abort that leaves them lying about.
        err << "radarline: out of memory\n";
    }
    err.flush();
    return status;
}

} // namespace radarline
