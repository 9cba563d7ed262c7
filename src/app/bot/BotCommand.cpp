/*
 * Turns a command line into one soak run: the options are parsed, a data folder is settled on, the
 * run plays to its end, and its report is written before a scratch folder is removed or kept. Bad
 * usage and an unusable folder return 2 before any game starts; from then on the status is the
 * run's own.
 */
#include "app/bot/BotCommand.h"

#include "app/bot/BotOptions.h"
#include "app/bot/BotRun.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace radarline {

namespace {

// A folder of the run's own, so that a soak never touches a player's campaign.
std::optional<std::filesystem::path> scratchFolder() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        base = "/tmp";
    }
    // mkdtemp writes the chosen name over the six X's in place, so this has to be a writable
    // string, and afterwards it holds the folder's real path.
    std::string pattern = (base / "radarline-bot-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return std::nullopt;
    }
    return std::filesystem::path(pattern);
}

} // namespace

int runBotCommand(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
    auto parsed = parseBotOptions(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        err << "radarline bot: " << *error << "\n" << kBotUsage;
        return 2;
    }
    const BotOptions& options = std::get<BotOptions>(parsed);
    if (options.help) {
        out << kBotUsage;
        return 0;
    }
    std::filesystem::path folder;
    if (options.dataDir) {
        folder = *options.dataDir;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // The error from create_directories is not read. What counts is whether a folder stands
        // there now, which also accepts one that existed before and refuses a plain file.
        if (!std::filesystem::is_directory(folder)) {
            err << "radarline bot: cannot use '" << folder.string() << "' as the data folder\n";
            return 2;
        }
    } else if (auto scratch = scratchFolder()) {
        folder = *scratch;
    } else {
        err << "radarline bot: cannot make a scratch data folder\n";
        return 2;
    }

    BotRun run(options, folder, err);
    const int status = run.run();
    const std::string report = run.report();
    if (options.report) {
        if (options.report->string() == "-") {
            out << report << "\n";
        } else {
            std::ofstream file(*options.report);
            file << report << "\n";
            // A report that cannot be written only prints a message; the exit status still tells
            // how the run itself went.
            if (!file) {
                err << "radarline bot: cannot write the report to '" << options.report->string() << "'\n";
            }
        }
    }
    out << "bot: " << (status == 0 ? "clean" : "FAILED") << ": " << report << "\n";
    // A scratch folder goes with a clean run; a failed one keeps it, with the state at the fault.
    if (!options.dataDir) {
        if (status == 0) {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
        } else {
            err << "bot: the run's data folder is kept: " << folder.string() << "\n";
        }
    }
    return status;
}

} // namespace radarline
