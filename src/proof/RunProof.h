#pragma once

#include "game/daily/DailyChallenge.h"

#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace radarline {

// What a proof may spend on one submitted run. A 60-second day is 3,000 fixed steps; the rest is room
// for the frames a pause holds. A recording of a whole day is some tens of KiB.
struct ProofBudget {
    // Frames a run may hold for each fixed step, on average: a display at 240 Hz shows twelve frames
    // a step, and a pause holds frames with no step at all. The bound keeps a recording of nothing
    // but paused frames from costing more than a few days' replay.
    static constexpr long long kFramesPerStep = 16;

    long long maxSteps = 4000;
    std::size_t maxRecordingBytes = 4 << 20;

    long long maxFrames() const {
        return maxSteps > LLONG_MAX / kFramesPerStep ? LLONG_MAX : maxSteps * kFramesPerStep;
    }
};

// The outcome of a proof: accepted with the points of the replay, or refused with the reason in plain
// words.
struct ProofResult {
    bool accepted = false;
    long long points = 0;
    std::string reason;
};

// The version a recording's header must name: the game that replays a run must be the game that
// played it, to the last rule.
std::string gameVersion();

// Replays a recorded challenge run (its header, then its events in the input script's syntax) with
// the game's own rules, no window, no sound and no files, from the challenge's fixed start, and takes
// the points from the replay. Refused: a recording over the budget's size, with a malformed header or
// script, of another version or another day, whose replay leaves the battle or does not finish the
// day within the budget's steps, or whose claimed points are not the replay's. The same recording and
// challenge always give the same result; hostile input costs at most the budget.
ProofResult proveRun(std::string_view recording, const DailyChallenge& challenge, const ProofBudget& budget);

// Reads a challenge from JSON, as GET /v1/daily answers it: {"day":D,"seed":S,"level":L,"date":
// "YYYY-MM-DD",...}; other members are let be. Says what is wrong in `error`.
std::optional<DailyChallenge> parseDailyChallenge(std::string_view json, std::string& error);

// The challenge as JSON, in the form parseDailyChallenge reads.
std::string dailyChallengeJson(const DailyChallenge& challenge);

} // namespace radarline
