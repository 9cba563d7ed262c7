#include "proof/WatchedRun.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace radarline {

std::unique_ptr<WatchedRun> WatchedRun::open(std::string_view recording, const DailyChallenge& challenge,
                                             std::string& error) {
    const ProofBudget budget;
    if (recording.size() > budget.maxRecordingBytes) {
        error = "The recording is larger than a run may be.";
        return nullptr;
    }
    std::string problem;
    auto header = RecordingHeader::parse(recording, problem);
    if (!header) {
        error = "The recording's header is malformed: " + problem;
        return nullptr;
    }
    // Another version's rules would play another battle from the same touches.
    if (header->version != gameVersion()) {
        error = "The run was played on version " + header->version + " of the game; this is " +
                gameVersion() + ".";
        return nullptr;
    }
    if (header->day != challenge.day) {
        error = "The recording is of another day's challenge.";
        return nullptr;
    }
    auto parsed = InputScript::parse(recording);
    if (auto* bad = std::get_if<std::string>(&parsed)) {
        error = "The recording's events are malformed: " + *bad;
        return nullptr;
    }
    InputScript script = std::get<InputScript>(std::move(parsed));
    if (auto bad = script.checkFits(Screen{header->width, header->height})) {
        error = "The recording's events are malformed: " + *bad;
        return nullptr;
    }
    return std::unique_ptr<WatchedRun>(new WatchedRun(std::move(*header), std::move(script), challenge));
}

WatchedRun::WatchedRun(RecordingHeader header, InputScript script, const DailyChallenge& challenge)
    : header_(std::move(header)), script_(std::move(script)),
      replay_(challenge, header_.width, header_.height, header_.trackballPercent),
      frames_(replay_.engine(), &script_, replay_.engine().clock().fixedDeltaTime()) {}

void WatchedRun::advance(float seconds, DrawList* draw) {
    if (finished_ || seconds <= 0) {
        return;
    }
    // A frame is played whole or not at all: one longer than the time owed waits for the next call.
    const double target = owed_ + seconds;
    if (target <= 0) {
        owed_ = target;
        return;
    }
    double played = 0;
    // The proof's own bounds: a recording that would hang its proof stops being shown where the
    // proof would give up on it.
    const std::int64_t limit =
        std::min<std::int64_t>(frames_.frames() + kMostFramesACall, budget_.maxFrames());
    frames_.drawInto(draw);
    frames_.afterEachFrame = [&played](float length) { played += length; };
    const auto end = frames_.run(
        static_cast<std::uint64_t>(budget_.maxSteps),
        [this, &played, target] { return !replay_.inBattle() || played >= target; }, limit);
    frames_.afterEachFrame = nullptr;
    frames_.drawInto(nullptr);
    // A stall's backlog is dropped rather than played later all at once.
    owed_ = std::clamp(target - played, -0.25, 0.25);
    finished_ = !replay_.inBattle() || frames_.frames() >= budget_.maxFrames() ||
                (end != ScriptedFrames::End::FrameLimit && end != ScriptedFrames::End::Stopped);
}

std::optional<long long> WatchedRun::points() const {
    const auto& result = replay_.game().daily.result;
    if (!result) {
        return std::nullopt;
    }
    return result->points;
}

} // namespace radarline
