/*
 * Plays a challenge from a script in a DailyReplay and returns it as recording text. The frames
 * run until the battle is over or the step budget is spent, while PlayedScript collects the
 * events; the header goes in front once the points are known.
 */
#include "proof/DailyRecording.h"

#include "proof/DailyReplay.h"
#include "proof/PlayedScript.h"
#include "proof/RecordingHeader.h"
#include "proof/ScriptedFrames.h"

namespace radarline {

RecordedDailyRun recordDailyRun(const DailyChallenge& challenge, InputScript& script) {
    // Screen and trackball speed must equal the header's defaults, since the header below leaves
    // those fields as they are.
    DailyReplay replay(challenge, RecordingHeader::kDefaultWidth, RecordingHeader::kDefaultHeight, 100);
    ScriptedFrames frames(replay.engine(), &script, replay.engine().clock().fixedDeltaTime());
    PlayedScript played;
    frames.recordInto(&played);
    frames.run(ProofBudget{}.maxSteps, [&] { return !replay.inBattle(); });
    RecordedDailyRun run;
    const auto& result = replay.game().daily.result;
    if (result) {
        run.points = result->points;
    }
    RecordingHeader header;
    header.version = gameVersion();
    header.day = challenge.day;
    header.points = run.points.value_or(0);
    run.recording = header.format() + played.text();
    return run;
}

} // namespace radarline
