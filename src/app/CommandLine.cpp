#include "app/CommandLine.h"

#include "app/CampaignCommands.h"
#include "app/DataFolder.h"
#include "app/DesktopRun.h"
#include "app/HeadlessRun.h"
#include "app/RunOptions.h"
#include "app/bot/BotCommand.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace radarline {

int runCommandLine(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "bot") {
        return runBotCommand(std::vector<std::string_view>(args.begin() + 1, args.end()), std::cout,
                             std::cerr);
    }
    if (!args.empty() && (args[0] == "save" || args[0] == "difficulty")) {
        std::vector<std::string_view> rest(args.begin() + 1, args.end());
        return args[0] == "save" ? runSaveCommand(rest, std::cout, std::cerr)
                                 : runDifficultyCommand(rest, std::cout, std::cerr);
    }

    auto parsed = parseRunOptions(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "radarline: " << *error << "\n" << kUsage;
        return 2;
    }
    const RunOptions& options = std::get<RunOptions>(parsed);
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    auto folder = resolveDataFolder(options.dataDir);
    if (auto* error = std::get_if<std::string>(&folder)) {
        std::cerr << "radarline: " << *error << "\n";
        return 2;
    }
    const auto& dataFolder = std::get<std::filesystem::path>(folder);
    return options.headless ? runHeadless(options, dataFolder, std::cout, std::cerr)
                            : runDesktop(options, dataFolder, std::cerr);
}

} // namespace radarline
