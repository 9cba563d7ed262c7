#include "engine/core/GameClock.h"

#include <algorithm>

namespace radarline {

namespace {
// A long stall (a breakpoint, a phone waking up) must not turn into thousands of catch-up steps.
constexpr double kMaxCatchUpSeconds = 0.25;
} // namespace

void GameClock::beginFrame(float unscaledSeconds) {
    ++frames_;
    unscaledFrameDelta_ = unscaledSeconds;
    frameDelta_ = unscaledSeconds * timeScale_;
    frameTime_ += frameDelta_;
    accumulator_ = std::min(accumulator_ + static_cast<double>(frameDelta_), kMaxCatchUpSeconds);
}

bool GameClock::nextFixedStep() {
    // A small tolerance keeps a frame time equal to the fixed step at exactly one step per frame.
    const double step = static_cast<double>(fixedDeltaTime_) * timeScale_;
    if (timeScale_ <= 0 || step <= 0 || accumulator_ + 1e-9 < step) {
        inFixedStep_ = false;
        return false;
    }
    accumulator_ = std::max(0.0, accumulator_ - step);
    fixedTime_ += step;
    ++fixedSteps_;
    inFixedStep_ = true;
    return true;
}

void GameClock::endFixedSteps() {
    inFixedStep_ = false;
}

void GameClock::restartTime() {
    fixedTime_ = 0;
    frameTime_ = 0;
    accumulator_ = 0;
    frameDelta_ = 0;
    unscaledFrameDelta_ = 0;
    timeScale_ = 1;
    inFixedStep_ = false;
}

} // namespace radarline
