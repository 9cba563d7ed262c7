// TEST-ONLY: takes a recording's header at its word. Never part of a real build of the server.
#include "proof/RunProof.h"

#include <string>

namespace radarline {

// A recording must carry the header line "#! version fake-proof" to get past the version check in
// proveRun.
std::string gameVersion() {
    return "fake-proof";
}

ProofResult proveRun(std::string_view recording, const DailyChallenge& challenge, const ProofBudget& budget) {
    if (recording.size() > budget.maxRecordingBytes) {
        return {false, 0, "the recording is too long"};
    }
    // Returns the text between the first "#! key " and the end of its line: "#! day 12" gives "12"
    // for day. A missing key gives an empty string, which fails each check below. With no newline
    // after it, end is npos and substr clamps the length to the rest of the recording.
    const auto field = [&](std::string_view key) -> std::string {
        const std::string marker = "#! " + std::string(key) + " ";
        const auto at = recording.find(marker);
        if (at == std::string_view::npos) {
            return {};
        }
        const auto end = recording.find('\n', at);
        return std::string(recording.substr(at + marker.size(), end - at - marker.size()));
    };
    if (field("version") != gameVersion()) {
        return {false, 0, "the run was made by another version of the game"};
    }
    if (field("day") != std::to_string(challenge.day)) {
        return {false, 0, "the run is of another day's challenge"};
    }
    const std::string points = field("points");
    if (points.empty()) {
        return {false, 0, "the recording claims no points"};
    }
    return {true, std::stoll(points), {}};
}

std::optional<DailyChallenge> parseDailyChallenge(std::string_view, std::string& error) {
    error = "not in the test-only stand-in";
    return std::nullopt;
}

} // namespace radarline
