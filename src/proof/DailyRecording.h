#pragma once

#include "engine/script/InputScript.h"
#include "proof/RunProof.h"

#include <optional>
#include <string>

namespace radarline {

// A challenge played with no window from a script, written down as the game submits it: the header
// with the points the run made, then the events as played.
struct RecordedDailyRun {
    std::string recording;
    // None when the script left the battle before its day ended.
    std::optional<long long> points;
};

RecordedDailyRun recordDailyRun(const DailyChallenge& challenge, InputScript& script);

} // namespace radarline
