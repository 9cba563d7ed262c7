#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace radarline {

// What `radarline bot [options]` asked for.
struct BotOptions {
    std::int64_t days = 10;
    std::uint64_t seed = 1;
    // Where the campaign lives; a fresh scratch folder when not given.
    std::optional<std::filesystem::path> dataDir;
    // A campaign begun at this day (written as its save before the first launch).
    std::optional<int> startLevel;
    // A campaign lost beyond paying for starts again one day past the highest day reached (rather than
    // at day 1), so that a soak climbs through every band of difficulty however its battles go.
    bool climb = false;
    // The power that campaign starts with.
    float startMoney = 25000;
    std::string playerName = "Bot";
    std::pair<int, int> screen{1920, 1080};
    std::optional<std::filesystem::path> report;
    // Fail when resident memory grows by more than this between the early and the late days.
    std::int64_t memoryGrowthKiB = 16 * 1024;
    bool verbose = false;
    bool help = false;

    // The command line that repeats this run.
    std::string replayCommand() const;
};

std::variant<BotOptions, std::string> parseBotOptions(const std::vector<std::string_view>& args);

extern const char* const kBotUsage;

} // namespace radarline
