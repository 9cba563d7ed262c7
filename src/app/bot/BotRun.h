#pragma once

#include "app/bot/BotMoves.h"
#include "app/bot/BotOptions.h"
#include "app/bot/MemorySample.h"
#include "app/bot/MenuPlayer.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace radarline {

class SoakChecks;

// A soak: the bot plays day after day of the real game, headless, through the player's inputs, while
// SoakChecks watches every step. The first fault stops the run with the seed and the day, so the same
// command plays it again.
class BotRun {
public:
    BotRun(const BotOptions& options, std::filesystem::path dataFolder, std::ostream& err);
    ~BotRun();

    // Returns the exit status: 0 when every day ran clean, 1 on a fault.
    int run();
    // The run's figures as one JSON object.
    std::string report() const;

private:
    struct App;

    // Opens the app afresh at its start-up scene, as a player does.
    void launch();
    // False, with the run's failure set, when the save cannot be written.
    bool writeStartSave(int level);
    bool playFrame();
    void sceneChanged(const std::string& from, const std::string& to);
    void sampleMemory();
    std::optional<std::string> memoryGrowth() const;
    int failed(const std::string& message);
    void log(std::string_view line);

    const BotOptions& options_;
    std::filesystem::path folder_;
    std::ostream& err_;
    Random dice_;
    BotTally tally_;
    std::unique_ptr<App> app_;
    std::unique_ptr<SoakChecks> checks_;
    std::uint64_t launches_ = 0;
    CampaignMemory campaign_;
    bool climbPending_ = false;
    std::int64_t campaignsLost_ = 0;
    // What the checks of earlier runs of the app counted.
    std::int64_t earlierSaves_ = 0;
    std::int64_t earlierTablesWithProblem_ = 0;
    std::string lastSaveProblem_;

    std::string scene_;
    std::uint64_t sceneLoad_ = 0;
    std::int64_t framesInScene_ = 0;
    std::int64_t frames_ = 0;
    std::int64_t days_ = 0;
    std::int64_t won_ = 0;
    std::int64_t lost_ = 0;
    std::int64_t kills_ = 0;
    int firstLevel_ = 0;
    int highestLevel_ = 0;
    std::int64_t gameLogLines_ = 0;
    std::uint64_t digest_ = 1469598103934665603ull;
    std::vector<MemorySample> dayMemory_;
    double seconds_ = 0;
    std::optional<std::string> failure_;
};

} // namespace radarline
