/*
 * Checks the command's words, loads the challenge, reads the recording and runs the proof on its
 * bytes, then prints the verdict as one JSON object. Every failure before the proof goes to err
 * and leaves out untouched. The challenge is loaded first, so when both files are bad only its
 * error is shown.
 */
#include "app/ProveCommand.h"

#include "app/DailyChallengeFile.h"
#include "engine/storage/FileRead.h"
#include "engine/util/JsonWriter.h"
#include "engine/util/PrintableText.h"
#include "proof/RunProof.h"

#include <filesystem>
#include <string>

namespace radarline {

namespace {

constexpr int kExitAccepted = 0;
constexpr int kExitOutputFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitRefused = 3;

constexpr std::string_view kUsage = "usage: radarline prove RECORDING --daily FILE.json\n";

} // namespace

int runProveCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    // The order is fixed: the recording, the word --daily, then the challenge file. Putting
    // --daily first is refused with the usage text.
    if (args.size() != 3 || args[1] != "--daily" || args[0].empty() || args[2].empty()) {
        err << "radarline prove: needs a recording and --daily FILE.json\n" << kUsage;
        return kExitUsage;
    }
    auto loaded = loadDailyChallenge(std::filesystem::path(args[2]));
    if (auto* error = std::get_if<std::string>(&loaded)) {
        err << "radarline prove: " << *error << "\n";
        return kExitUsage;
    }
    const ProofBudget budget;
    const std::filesystem::path file(args[0]);
    // One byte more than the budget, so that a longer recording is refused by the proof, as a server
    // refuses it, rather than cut short here.
    const FileRead read = FileRead::streamPrefix(file, budget.maxRecordingBytes + 1);
    if (read.status != FileRead::Status::Read) {
        err << "radarline prove: cannot read the recording '" << printableText(file.string())
            << "': " << (read.status == FileRead::Status::Missing ? "there is no such file" : read.error)
            << "\n";
        return kExitUsage;
    }
    const ProofResult result = proveRun({reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()},
                                        std::get<DailyChallenge>(loaded), budget);
    JsonWriter json;
    json.beginObject();
    json.key("accepted").value(result.accepted);
    if (result.accepted) {
        json.key("points").value(result.points);
    } else {
        json.key("reason").value(result.reason);
    }
    json.endObject();
    out << json.str() << "\n";
    // Flushed before the check, because a failed write may only show once the buffered bytes
    // leave. Such a failure outranks the verdict: even an accepted run then returns 1.
    out.flush();
    if (!out) {
        err << "radarline prove: standard output could not be written\n";
        return kExitOutputFailed;
    }
    return result.accepted ? kExitAccepted : kExitRefused;
}

} // namespace radarline
