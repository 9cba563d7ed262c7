#include "app/bot/BotCommand.h"

#include "app/OutputFile.h"
#include "app/bot/BotOptions.h"
#include "app/bot/BotRun.h"

#include <cstdlib>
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
        out << kBotUsage << std::flush;
        return out ? 0 : 1;
    }
    // A report file that cannot be made is told before the run rather than after hours of it; it is
    // replaced atomically once the run is over, as every other file the game writes.
    const bool reportToStandardOutput = options.report && options.report->string() == "-";
    OutputFile reportFile;
    if (options.report && !reportToStandardOutput) {
        if (auto error = reportFile.open(options.report->string(), out)) {
            err << "radarline bot: --report: " << *error << "\n";
            return 2;
        }
    }
    std::filesystem::path folder;
    if (options.dataDir) {
        folder = *options.dataDir;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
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
    const int runStatus = run.run();
    int status = runStatus;
    const std::string report = run.report();
    if (reportToStandardOutput) {
        out << report << "\n";
    } else if (reportFile.isOpen()) {
        reportFile.stream() << report << "\n";
        if (auto error = reportFile.close()) {
            err << "radarline bot: the report was not written: " << *error << "\n";
            status = 1;
        }
    }
    out << "bot: " << (runStatus == 0 ? "clean" : "FAILED") << ": " << report << "\n";
    out.flush();
    if (!out) {
        // A soak whose figures never reached anyone has not told its outcome.
        err << "radarline bot: standard output could not be written\n";
        status = 1;
    }
    // A scratch folder goes with a clean run; a failed one keeps it, with the state at the fault.
    if (!options.dataDir) {
        if (runStatus == 0) {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
        } else {
            err << "bot: the run's data folder is kept: " << folder.string() << "\n";
        }
    }
    return status;
}

} // namespace radarline
