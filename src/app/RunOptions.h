#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace radarline {

// What `radarline [options]` asked for.
struct RunOptions {
    // A frame shorter than this would take a thousand frames and more for each fixed step, so that a
    // run would seem to hang; longer than the other bound the game is not meant to jump.
    static constexpr float kShortestFrameTime = 0.001f;
    static constexpr float kLongestFrameTime = 0.25f;
    // Far past any screen made; a screenshot of this size is already a quarter of a gigabyte of pixels.
    static constexpr int kMaxScreenSide = 8192;
    // From a low-resolution monitor to past the densest phone.
    static constexpr float kLeastDensity = 0.5f;
    static constexpr float kMostDensity = 8;

    struct Screenshot {
        std::int64_t step = 0;
        std::filesystem::path file;
    };

    bool headless = false;
    std::optional<std::string> scene;
    std::optional<std::int64_t> steps;
    // Headless: real seconds a frame stands for; one fixed step when not given.
    std::optional<float> frameTime;
    std::optional<std::uint64_t> seed;
    std::optional<std::pair<int, int>> screen;
    // Device pixels per dp; headless default 1, a window measures its display's.
    std::optional<float> density;
    std::optional<std::filesystem::path> dataDir;
    // The day a campaign enters, with that day's difficulty; `sets` come after it.
    std::optional<int> level;
    std::vector<std::pair<std::string, std::string>> sets;
    std::optional<std::filesystem::path> input;
    std::optional<std::filesystem::path> record;
    std::optional<std::string> dump;
    std::int64_t dumpEvery = 0;
    std::vector<Screenshot> screenshots;
    // Headless: the daily challenge described by this JSON file (the answer of GET /v1/daily).
    std::optional<std::filesystem::path> daily;
    // The game's server for this run ("http://HOST:PORT"), or "off" for none, whatever the setting says.
    std::optional<std::string> server;
    bool help = false;
    bool version = false;
};

// Options, or a message that says what is wrong with them.
std::variant<RunOptions, std::string> parseRunOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

} // namespace radarline
