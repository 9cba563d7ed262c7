#pragma once

#include "engine/render/DrawList.h"
#include "engine/script/InputScript.h"
#include "game/daily/DailyChallenge.h"
#include "proof/DailyReplay.h"
#include "proof/RecordingHeader.h"
#include "proof/RunProof.h"
#include "proof/ScriptedFrames.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace radarline {

// A recorded challenge run played back to be seen: the battle from the challenge's fixed start, on
// the recording's own screen and trackball speed, fed the recording's events and frame lengths a few
// frames at a time, so that a window shows it at the speed it was played (one recorded frame a frame
// shown) or faster (several). It plays through the same frame loop as the proof, so what is seen is
// the run the server proved, to the point.
class WatchedRun {
public:
    // The run, or what is wrong with the recording (as the proof would refuse it) in `error`.
    static std::unique_ptr<WatchedRun> open(std::string_view recording, const DailyChallenge& challenge,
                                            std::string& error);

    // Most recorded frames one call plays: after a stall the run carries on instead of leaping ahead.
    static constexpr int kMostFramesACall = 64;

    // Plays the recorded frames that `seconds` of the run's own time hold (their lengths as
    // recorded; what is left over, or taken ahead, counts towards the next call), drawing them into
    // `draw` when given. A finished run plays nothing.
    void advance(float seconds, DrawList* draw);
    // The battle is over (its result is in), the recording ran out, or the budget of a proof was spent.
    bool finished() const { return finished_; }
    // The points the replay made, once the battle has ended.
    std::optional<long long> points() const;
    const RecordingHeader& header() const { return header_; }
    // Recorded frames played (or passed over, paused) so far.
    std::int64_t framesPlayed() const { return frames_.frames(); }
    // The screen the run plays on, the recording's.
    int width() const { return header_.width; }
    int height() const { return header_.height; }

private:
    WatchedRun(RecordingHeader header, InputScript script, const DailyChallenge& challenge);

    RecordingHeader header_;
    InputScript script_;
    DailyReplay replay_;
    ScriptedFrames frames_;
    ProofBudget budget_;
    bool finished_ = false;
    // The run's time asked for and not played yet (below zero: played ahead).
    double owed_ = 0;
};

} // namespace radarline
