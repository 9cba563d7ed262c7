#include "proof/ScriptedFrames.h"

#include "engine/core/Engine.h"
#include "proof/PlayedScript.h"

namespace radarline {

ScriptedFrames::End ScriptedFrames::run(std::uint64_t steps, const std::function<bool()>& stop,
                                        std::optional<std::int64_t> maxFrames) {
    while (engine_.clock().fixedStepCount() < steps) {
        if (engine_.clock().timeScale() <= 0 && (script_ == nullptr || script_->finished())) {
            return End::PausedAndScriptEnded;
        }
        if (engine_.quitRequested()) {
            return End::Quit;
        }
        if (maxFrames && frame_ >= *maxFrames) {
            return End::FrameLimit;
        }
        ++frame_;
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
        engine_.frame(seconds);
        if (stop && stop()) {
            return End::Stopped;
        }
    }
    return End::Steps;
}

} // namespace radarline
