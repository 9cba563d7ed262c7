#pragma once
// TEST-ONLY stand-in for the game's proof library, with its interface, used only while the real
// radarline_proof target is missing from the build. It replays nothing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace radarline {

struct DailyChallenge {
    long long day = 0;
    std::uint64_t seed = 0;
    int level = 1;
    std::string date;
};
struct ProofBudget {
    long long maxSteps = 4000;
    std::size_t maxRecordingBytes = 4 << 20;
};
struct ProofResult {
    bool accepted = false;
    long long points = 0;
    std::string reason;
};
std::string gameVersion();
ProofResult proveRun(std::string_view recording, const DailyChallenge& challenge, const ProofBudget& budget);
std::optional<DailyChallenge> parseDailyChallenge(std::string_view json, std::string& error);

} // namespace radarline
