#pragma once

#include "app/OutputFile.h"
#include "app/RunOptions.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace radarline {

class GameSession;

// Watches a run step by step: writes the dumps (every K steps, or once at the last step) and takes the
// screenshots, each right after its fixed step and before the rest of that frame, so that a scene load
// asked for in that step still shows as pending.
class StepWatcher {
public:
    // Takes a screenshot into the file; returns what went wrong, if anything.
    using Shooter = std::function<std::optional<std::string>(const std::filesystem::path&)>;

    StepWatcher(const RunOptions& options, GameSession& session, OutputFile& dump, Shooter shoot,
                std::ostream& err);

    // Hooks itself to the session's engine.
    void attach();
    // Writes the final dump if the run ended before its last step, and reports screenshots never taken.
    void finish();
    bool failed() const { return failed_; }

private:
    void afterStep();
    // Writes one dump line; out of memory for it, gives the dump up and fails the run.
    void writeDump();

    const RunOptions& options_;
    GameSession& session_;
    OutputFile& dump_;
    Shooter shoot_;
    std::ostream& err_;
    std::vector<RunOptions::Screenshot> shots_;
    std::size_t nextShot_ = 0;
    bool failed_ = false;
    bool dumpedLast_ = false;
};

} // namespace radarline
