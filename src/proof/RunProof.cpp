/*
 * Decides whether a recorded run earned the points it claims by playing it again. The checks go
 * from cheap to costly: size, challenge and budget, then the header, then the events, and the
 * replay last, so a recording that fails early costs no replay. The header supplies the screen and
 * the trackball speed for the DailyReplay, and ScriptedFrames feeds it the script until the battle
 * is over or a limit is met. The points of the replay are then held against those of the header.
 */
#include "proof/RunProof.h"

#include "engine/script/InputScript.h"
#include "game/state/LevelRange.h"
#include "proof/DailyReplay.h"
#include "proof/RecordingHeader.h"
#include "proof/ScriptedFrames.h"

#include <set>

namespace radarline {

namespace {

// More fingers on the glass at once than any touch screen reports: each one costs the replay every
// frame it rests, so a recording of thousands would cost a hundred days' replay within the size limit.
constexpr int kMaxFingersDown = 20;

// Follows the touches in script order. The set counts a finger once however often it begins, and
// lifting one that is not down changes nothing. A 21st finger is refused at its own event, with
// that event's frame in the message; if one of 20 lifts earlier in the same frame, a new one still
// fits.
std::optional<std::string> tooManyFingers(const InputScript& script) {
    std::set<int> down;
    for (std::size_t i = 0; i < script.eventCount(); ++i) {
        const InputScript::Event event = script.event(i);
        if (event.kind != InputScript::Event::Kind::Touch) {
            continue;
        }
        if (event.phase == TouchPhase::Began) {
            down.insert(event.finger);
        } else if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
            down.erase(event.finger);
        }
        if (static_cast<int>(down.size()) > kMaxFingersDown) {
            return "frame " + std::to_string(event.frame) + " has more than " +
                   std::to_string(kMaxFingersDown) + " fingers down at once";
        }
    }
    return std::nullopt;
}

ProofResult refused(std::string reason) {
    return ProofResult{false, 0, std::move(reason)};
}

// Called only when there is no result, so Stopped means here that the battle was left, not that
// the day was finished.
std::string endReason(ScriptedFrames::End end, const ProofBudget& budget) {
    switch (end) {
    case ScriptedFrames::End::Steps:
        return "the replay did not finish the day within " + std::to_string(budget.maxSteps) + " fixed steps";
    case ScriptedFrames::End::PausedAndScriptEnded:
        return "the replay stays paused after the recording's last event: the day never ends";
    case ScriptedFrames::End::Quit:
        return "the run quit the game before the day was over";
    case ScriptedFrames::End::Stopped:
        return "the run left the battle before the day was over";
    case ScriptedFrames::End::FrameLimit:
        return "the replay ran " + std::to_string(ProofBudget::kFramesPerStep) + " frames for each of the " +
               std::to_string(budget.maxSteps) + " fixed steps it may take without finishing the day";
    }
    return "the replay did not finish the day";
}

} // namespace

ProofResult proveRun(std::string_view recording, const DailyChallenge& challenge, const ProofBudget& budget) {
    if (recording.size() > budget.maxRecordingBytes) {
        return refused("the recording is " + std::to_string(recording.size()) + " bytes, more than the " +
                       std::to_string(budget.maxRecordingBytes) + " a run may be");
    }
    // The level arithmetic (400 - Level and the like) holds only for the levels a campaign can have.
    if (challenge.level < 1 || challenge.level > kHighestLevel) {
        return refused("the challenge's level " + std::to_string(challenge.level) +
                       " is not a day a campaign has");
    }
    // The cast to an unsigned step count below relies on this: -1 would become the largest limit
    // there is.
    if (budget.maxSteps <= 0) {
        return refused("the proof's budget allows no steps");
    }
    std::string error;
    const auto header = RecordingHeader::parse(recording, error);
    if (!header) {
        return refused("the recording's header is malformed: " + error);
    }
    if (header->version != gameVersion()) {
        return refused("the recording was made by version " + header->version + " of the game, not by " +
                       gameVersion());
    }
    if (header->day != challenge.day) {
        return refused("the recording is of day " + std::to_string(header->day) + ", not of day " +
                       std::to_string(challenge.day));
    }
    auto parsed = InputScript::parse(recording);
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        return refused("the recording's events are malformed: " + *problem);
    }
    InputScript script = std::get<InputScript>(std::move(parsed));
    // Checked against the header's screen, the same one the replay is given below.
    if (auto problem = script.checkFits(Screen{header->width, header->height})) {
        return refused("the recording's events are malformed: " + *problem);
    }
    if (auto problem = tooManyFingers(script)) {
        return refused("the recording's events are malformed: " + *problem);
    }

    // frames goes on using the replay's engine, so replay is declared first and outlives it.
    DailyReplay replay(challenge, header->width, header->height, header->trackballPercent);
    Engine& engine = replay.engine();
    ScriptedFrames frames(engine, &script, engine.clock().fixedDeltaTime());
    // The frame limit is compared with the frame number, so frames passed over in a pause count as
    // well. With the default budget it is 4000 * 16 = 64000.
    const auto end = frames.run(
        static_cast<std::uint64_t>(budget.maxSteps), [&] { return !replay.inBattle(); }, budget.maxFrames());
    const auto& result = replay.game().daily.result;
    // The result decides and not `end`: inBattle() turns false both when the day is finished and
    // when the battle is left, and both end the run as Stopped.
    if (!result) {
        return refused(endReason(end, budget));
    }
    // The claim must match exactly, so one that is too low is refused as well.
    if (result->points != header->points) {
        return refused("the recording claims " + std::to_string(header->points) +
                       " points, but its replay makes " + std::to_string(result->points));
    }
    return ProofResult{true, result->points, {}};
}

} // namespace radarline
