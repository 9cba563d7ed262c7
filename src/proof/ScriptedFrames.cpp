#include "proof/ScriptedFrames.h"

#include "engine/core/Engine.h"
#include "proof/PlayedScript.h"

#include <algorithm>
#include <limits>

namespace radarline {

ScriptedFrames::End ScriptedFrames::run(std::uint64_t steps, const std::function<bool()>& stop,
                                        std::optional<std::int64_t> maxFrames) {
    while (engine_.clock().fixedStepCount() < steps) {
        if (engine_.clock().timeScale() <= 0) {
            // Paused, no fixed step runs and nothing in the game moves until the script's next event
            // (a finger held down only rests), so the frames up to it are passed over, however far off
            // it is. With no event left, no step could ever come again, whatever fingers are down.
            const std::optional<std::int64_t> next =
                script_ != nullptr ? script_->nextEventFrame() : std::nullopt;
            if (!next) {
                return End::PausedAndScriptEnded;
            }
            frame_ = std::max(frame_, *next - 1);
        }
        if (engine_.quitRequested()) {
            return End::Quit;
        }
        if (maxFrames && frame_ >= *maxFrames) {
            return End::FrameLimit;
        }
        // A script's last frame may be the last a number can hold; the frames after it apply nothing.
        frame_ = frame_ < std::numeric_limits<std::int64_t>::max() ? frame_ + 1 : frame_;
        std::optional<float> given;
        std::size_t appliedBefore = 0;
        if (script_ != nullptr) {
            appliedBefore = script_->appliedCount();
            given = script_->apply(frame_, engine_.input(), engine_.ui());
        }
        // A recording gives each frame's length, so a played session replays frame for frame.
        const float seconds = given.value_or(frameSeconds_);
        if (played_ != nullptr) {
            played_->frame(frame_, script_, appliedBefore, script_ != nullptr ? script_->appliedCount() : 0,
                           seconds);
        }
        if (beforeEachFrame) {
            beforeEachFrame();
        }
        engine_.frame(seconds, draw_);
        if (afterEachFrame) {
            afterEachFrame(seconds);
        }
        if (stop && stop()) {
            return End::Stopped;
        }
    }
    return End::Steps;
}

} // namespace radarline
